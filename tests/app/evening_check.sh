#!/usr/bin/env bash
# A player's evening with the real quillmoor window, under a window manager
# (openbox) on a virtual display of its own, with a session bus, a HOME and
# a settings folder of its own and Qt's accessibility on; evening_check.py
# reads and drives it through AT-SPI and real keys:
#  1. at the first start Level 3 and the Fast pace are chosen from the
#     Options menu, the window is moved, and File > Exit ends the program;
#  2. at the second start the choices read as checked and the frame is
#     where it was left;
#  3. a whole game is played to its end with no press of Continue, the
#     computer seats moving on their own;
#  4. the Hall of Fame box then counts that game at Level 3, and Escape
#     closes it.
# Given a second argument, writes there a screenshot of the open Hall of
# Fame box over the title screen (docs/take_screenshots.sh does).
# Usage: evening_check.sh <quillmoor program> [<screenshot.png>]
set -euo pipefail
program=$1
shot=${2:+$(realpath -m "$2")}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/app/framed_window.sh
source "$here/framed_window.sh"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if [ -z "${QUILLMOOR_EVENING_DISPLAY:-}" ]; then
  work=$(mktemp -d)
  xvfb=
  trap 'if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; fi
    rm -rf "$work"' EXIT
  mkdir -p "$work/home" "$work/config" "$work/runtime"
  chmod 700 "$work/runtime"
  # A display no one else uses, found free and then taken: it is ours once
  # its lock file names our server; another server that took the number
  # first makes ours end, and another free number is tried.
  for _ in 1 2 3 4 5; do
    number=$((150 + RANDOM % 50))
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
      kill -0 "$xvfb" 2>/dev/null || break
      if DISPLAY=:$number xprop -root >/dev/null 2>&1; then
        [ "$(tr -d ' \n' <"/tmp/.X$number-lock" 2>/dev/null)" = "$xvfb" ] && break 2
        break
      fi
      sleep 0.1
    done
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
  done
  [ -n "$xvfb" ] || { echo "evening_check: no virtual display could be started" >&2; exit 1; }
  unset DBUS_SESSION_BUS_ADDRESS
  status=0
  HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime \
    XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache \
    LC_ALL=C.UTF-8 DISPLAY=:$number QUILLMOOR_EVENING_DISPLAY=:$number \
    QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    dbus-run-session -- "$0" "$program" "$shot" >"$work/bus.log" 2>&1 || status=$?
  # The lines of the bus and the services it starts (its file limit, the
  # registry's greeting) are not the check's.
  grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon' "$work/bus.log" || true
  exit "$status"
fi

# On the session bus, display and folders made above.
work=$(dirname "$HOME")
file=$XDG_CONFIG_HOME/quillmoor/quillmoor.conf
wm=
app=
window=
trap 'kill $app $wm 2>/dev/null || true; wait $app $wm 2>/dev/null || true' EXIT
start_openbox "$work/openbox.log"

step() { /usr/bin/python3 "$here/evening_check.py" "$1" || fail "the step $1 failed"; }
# leave: File > Exit, which must end the program with status 0.
leave() {
  step exit
  for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app" 2>/dev/null; then
    fail "the program was still running 10 s after File > Exit"
    kill "$app"
  fi
  local status=0
  wait "$app" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  app=
}

start_framed "$work/stderr" "$program"
opened=$(frame)
step choose
wmctrl -i -r "$window" -e "0,300,200,-1,-1"
settle
left=$(frame)
[ "$left" != "$opened" ] || fail "the window did not move from $opened"
leave
[ -f "$file" ] || fail "no settings file after the first run"

if [ "$failures" -eq 0 ]; then
  start_framed "$work/stderr" "$program"
  [ "$(frame)" = "$left" ] || fail "the frame opened at $(frame), left at $left"
  started=$SECONDS
  step evening
  echo "evening_check: the game and the Hall of Fame took $((SECONDS - started)) s"
  if [ -n "$shot" ] && [ "$failures" -eq 0 ]; then
    import -window root -crop "$(frame | awk '{print $3 "x" $4 "+" $1 "+" $2}')" +repage "$shot"
    echo "evening_check: wrote $shot"
  fi
  [ "$failures" -eq 0 ] && step close
  leave
fi

if grep -v -e propagateSizeHints -e QStandardPaths "$work/stderr" >&2; then
  fail "the runs said the lines above on stderr"
fi

[ "$failures" -eq 0 ] && echo "evening_check: all passed"
exit $((failures > 0))
