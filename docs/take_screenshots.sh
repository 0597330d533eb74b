#!/usr/bin/env bash
# Takes the window's screenshots in docs/ on a virtual X display: the title
# screen, and the table after Start Play, once at a scale factor of 1
# (title-screen.png, table.png) and once at 2 (title-screen-scale-2.png,
# table-scale-2.png), where every window pixel is two by two device pixels;
# then the table maximised under a window manager (openbox) on a 1920 x 1080
# screen at scale 1 and 1.5 (table-maximised.png, table-maximised-scale-1.5.png);
# last the Hall of Fame box over the title screen after one whole game at
# Level 3 (hall-of-fame.png), taken by the evening check on a display of its
# own. Installs xvfb, xdotool, openbox, wmctrl, ImageMagick and what the
# check reads the window by (a session bus, AT-SPI) when they are missing;
# needs a built build/release (scripts/run builds it).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/setup.sh
ensure_packages xvfb xauth xdotool imagemagick openbox wmctrl x11-utils dbus-daemon at-spi2-core \
  python3-pyatspi
program=build/release/bin/quillmoor
[ -x "$program" ] || { echo "error: $program not built; run scripts/run first" >&2; exit 1; }

# Large enough for the window at scale 2: it opens at (138, 118) and is
# 602 x 481 window pixels.
if [ -z "${QUILLMOOR_ON_XVFB:-}" ]; then
  QUILLMOOR_ON_XVFB=plain xvfb-run -a -s "-screen 0 2048x1536x24" "$0"
  QUILLMOOR_ON_XVFB=openbox xvfb-run -a -s "-screen 0 1920x1080x24" "$0"
  exec tests/app/evening_check.sh "$program" docs/hall-of-fame.png
fi

pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null || true' EXIT

# shoot SCALE SUFFIX: starts the program at that scale factor and writes
# docs/title-screen$SUFFIX.png and docs/table$SUFFIX.png.
shoot() {
  local scale=$1 suffix=$2
  QT_SCALE_FACTOR=$scale "$program" &
  pid=$!
  local window
  window=$(xdotool search --sync --pid "$pid" --name "^Quillmoor for Win95$" | head -n 1)
  sleep 1
  # Without a window manager the window has no frame: its outer size is its
  # own. X11 measures in device pixels.
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
  import -window root -crop "$crop" +repage "docs/title-screen$suffix.png"

  # Start Play (230 x 25) sits at (117, 127) + (9, 9) of the client area,
  # which begins below the menu bar, about 18 window pixels high.
  local menu_bar=18
  xdotool mousemove --window "$window" $(((117 + 9 + 115) * scale)) \
    $(((menu_bar + 127 + 9 + 12) * scale)) click 1
  sleep 1
  import -window root -crop "$crop" +repage "docs/table$suffix.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  echo "wrote docs/title-screen$suffix.png and docs/table$suffix.png ($crop)"
}

# shoot_maximised SCALE SUFFIX: starts the program at that scale factor,
# maximises it, presses Start Play (the focused button) and writes the whole
# screen to docs/table-maximised$SUFFIX.png.
shoot_maximised() {
  local scale=$1 suffix=$2
  QT_SCALE_FACTOR=$scale "$program" &
  pid=$!
  local window
  window=$(xdotool search --sync --onlyvisible --pid "$pid" --name "^Quillmoor for Win95$" | head -n 1)
  sleep 1
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  sleep 1
  xdotool windowactivate --sync "$window" key Return
  sleep 1
  import -window root "docs/table-maximised$suffix.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  echo "wrote docs/table-maximised$suffix.png"
}

if [ "$QUILLMOOR_ON_XVFB" = openbox ]; then
  openbox >/dev/null 2>&1 &
  wm=$!
  trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; kill "$wm" 2>/dev/null || true' EXIT
  sleep 1
  shoot_maximised 1 ""
  shoot_maximised 1.5 "-scale-1.5"
else
  shoot 1 ""
  shoot 2 "-scale-2"
fi
