#!/usr/bin/env bash
# Runs quillmoor under a real window manager (openbox on a virtual display)
# with a settings folder of its own, and closes it as a person does, through
# the manager: a run that changes nothing writes no settings; a window moved
# and sized opens there at the next start; one left maximised opens
# maximised and, restored, goes back to its place and size; a run that ends
# as it began leaves the file as it was.
# Usage: settings_wm_check.sh <quillmoor program>
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/app/framed_window.sh
source "$here/framed_window.sh"

if [ -z "${QUILLMOOR_UNDER_WM:-}" ]; then
  QUILLMOOR_UNDER_WM=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program"
fi

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

config=$(mktemp -d)
export XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb
file=$config/quillmoor/quillmoor.conf
wm=
app=
window=
trap 'kill $app $wm 2>/dev/null || true; rm -rf "$config"' EXIT
start_openbox /dev/null

maximise() { wmctrl -i -r "$window" -b "$1,maximized_vert,maximized_horz"; settle; }
is_maximised() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
start() { start_framed "$config/stderr" "$program"; }
# quit: closes the window through the manager, as its close button does.
quit() {
  wmctrl -i -c "$window"
  local status=0
  wait "$app" || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status"
  app=
}

start
quit
[ -e "$config/quillmoor" ] && fail "a first run that changed nothing wrote: $(find "$config/quillmoor")"

start
wmctrl -i -r "$window" -e "0,300,200,800,640"
settle
moved=$(frame)
quit
[ -f "$file" ] || fail "nothing written after the window was moved and sized"

start
[ "$(frame)" = "$moved" ] || fail "opened at $(frame), left at $moved"
maximise add
quit

start
is_maximised || fail "left maximised, opened as $(xprop -id "$window" _NET_WM_STATE)"
maximise remove
[ "$(frame)" = "$moved" ] || fail "restored to $(frame), left at $moved before maximising"
maximise add
cp "$file" "$config/before"
quit
cmp -s "$file" "$config/before" ||
  fail "a run that ended as it began changed the file: $(diff "$config/before" "$file" | tr '\n' ' ')"

if grep -v -e propagateSizeHints -e QStandardPaths "$config/stderr" >&2; then
  fail "the runs said the lines above on stderr"
fi

[ "$failures" -eq 0 ] && echo "settings under a window manager: all passed"
exit $((failures > 0))
