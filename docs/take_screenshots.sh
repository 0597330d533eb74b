#!/usr/bin/env bash
# Takes the window's two screenshots in docs/ on a virtual X display: the title
# screen, and the table after Start Play. Installs xvfb, xdotool and
# ImageMagick when they are missing; needs a built build/release (scripts/run
# builds it).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/setup.sh
ensure_packages xvfb xauth xdotool imagemagick
program=build/release/bin/quillmoor
[ -x "$program" ] || { echo "error: $program not built; run scripts/run first" >&2; exit 1; }

if [ -z "${QUILLMOOR_ON_XVFB:-}" ]; then
  QUILLMOOR_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0"
fi

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --name "^Quillmoor for Win95$" | head -n 1)
sleep 1
# Without a window manager the window has no frame: its outer size is its own.
eval "$(xdotool getwindowgeometry --shell "$window")"
crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
import -window root -crop "$crop" +repage docs/title-screen.png

# Start Play (230 x 25) sits at (117, 127) + (9, 9) of the client area, which
# begins below the menu bar, about 18 pixels high.
menu_bar=18
xdotool mousemove --window "$window" $((117 + 9 + 115)) $((menu_bar + 127 + 9 + 12)) click 1
sleep 1
import -window root -crop "$crop" +repage docs/table.png
echo "wrote docs/title-screen.png and docs/table.png ($crop)"
