#!/usr/bin/env bash
# Takes the screenshots of docs/translations.md on a virtual X display: the
# title screen, the table after Start Play and its Options menu open in each
# of the window's languages, chosen as a player's desktop chooses it, by
# LANG (docs/translations/title-screen-de.png, table-de.png, menu-de.png,
# ...). Installs xvfb,
# xdotool and ImageMagick when they are missing; needs a built build/release
# (scripts/run builds it).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/setup.sh
ensure_packages xvfb xauth xdotool imagemagick fonts-noto-cjk
program=build/release/bin/quillmoor
[ -x "$program" ] || { echo "error: $program not built; run scripts/run first" >&2; exit 1; }

if [ -z "${QUILLMOOR_ON_XVFB:-}" ]; then
  # A display number of its own, free at the time, among :150 to :199.
  for _ in $(seq 50); do
    number=$((150 + RANDOM % 50))
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
  done
  QUILLMOOR_ON_XVFB=1 exec xvfb-run -n "$number" -s "-screen 0 1024x768x24" "$0"
fi

mkdir -p docs/translations
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null || true' EXIT

# shoot LOCALE NAME: the title screen, the table after Start Play, then the
# table with its Options menu open (Alt alone enters the menu bar, whatever
# letter the language gives the menu).
shoot() {
  local locale=$1 name=$2
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$program" &
  pid=$!
  local window
  window=$(xdotool search --sync --pid "$pid" --class quillmoor | head -n 1)
  sleep 1
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
  import -window root -crop "$crop" +repage "docs/translations/title-screen-$name.png"
  # Start Play, as docs/take_screenshots.sh presses it.
  xdotool mousemove --window "$window" $((117 + 9 + 115)) $((18 + 127 + 9 + 12)) click 1
  sleep 1
  import -window root -crop "$crop" +repage "docs/translations/table-$name.png"
  xdotool key --window "$window" alt
  sleep 0.3
  xdotool key Right Down
  sleep 1
  import -window root -crop "$crop" +repage "docs/translations/menu-$name.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  echo "wrote docs/translations/title-screen-$name.png, table-$name.png and menu-$name.png"
}

shoot de_DE.UTF-8 de
shoot fr_FR.UTF-8 fr
shoot es_ES.UTF-8 es
shoot pt_BR.UTF-8 pt_BR
shoot zh_CN.UTF-8 zh_CN
shoot ja_JP.UTF-8 ja
