# shellcheck shell=bash
# What the checks that run quillmoor under openbox share, to be sourced:
# starting the manager until it manages the screen, the window's frame as
# the manager placed it, waiting until it stays still, and starting the
# program until it is framed. The functions work on $window, the X window of
# the program, and start_framed sets it and $app, its pid.

# start_openbox LOG: starts openbox, its output into the file and its pid in
# $wm, and waits, 10 seconds at most, until it manages the screen (it has
# named itself on the root window): a window mapped before that is never
# framed, and a fixed wait can lose that race on a loaded machine.
start_openbox() {
  openbox >"$1" 2>&1 &
  # shellcheck disable=SC2034 # the sourcing check ends it by this pid
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not manage the screen within 10 s" >&2
  return 1
}

# frame: x y width height of the frame, in pixels of the screen.
frame() {
  local x y w h l r t b
  read -r x y w h <<<"$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4}
    /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')"
  read -r l r t b <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
# settle: waits until the frame stays the same for half a second.
settle() {
  local before now
  now=$(frame)
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    sleep 0.5
    before=$now
    now=$(frame)
    [ "$now" = "$before" ] && return 0
  done
}
# start_framed STDERR PROGRAM: runs the program, its stderr appended to the
# file, and waits, 30 seconds at most, until it shows its window, then until
# the manager has framed it and it stays still.
start_framed() {
  "$2" 2>>"$1" &
  app=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" --name '^Quillmoor for Win95$' |
    head -n 1)
  [ -n "$window" ] || { echo "the program showed no window within 30 s" >&2; return 1; }
  for _ in $(seq 20); do
    xprop -id "$window" _NET_FRAME_EXTENTS | grep -q = && break
    sleep 0.5
  done
  settle
}
