#!/usr/bin/env bash
# Start-up cost of the game's window next to a bare Qt Widgets window of the
# same size, under Xvfb: the wall time from launching each program to its
# window being mapped, and its resident memory at that moment. The two
# programs take turns, run after run, and the medians and their ratio are
# printed.
#
#   bench/startup.sh [build dir, default build/release] [runs, default 15]
#
# Without bin/quillmoor in the build dir only the bare window is measured.
set -euo pipefail

build_dir=${1:-build/release}
runs=${2:-15}
bin="$build_dir/bin"
timer="$bin/quillmoor-map-timer"
bare="$bin/quillmoor-minimal-window"
game="$bin/quillmoor"

source "$(dirname "$0")/../scripts/lib/setup.sh"
ensure_packages xvfb
if [ ! -x "$timer" ] || [ ! -x "$bare" ]; then
  die "$timer or $bare missing: configure $build_dir with -DBUILD_TESTING=ON (see docs/performance.md) and build it"
fi
programs=("$bare")
if [ -x "$game" ]; then
  programs+=("$game")
else
  echo "note: $game not built; measuring the bare window alone" >&2
fi

# A display number nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
work=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
[ -e "/tmp/.X11-unix/X$display" ] || die "Xvfb did not start on :$display"
mkdir -m 700 "$work/runtime"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

measure() { # program -> appends "ms kb size" to its results file
  local line
  line=$("$timer" "$1") || die "$1 did not map a window"
  echo "$line" | sed -E 's/map_ms=([0-9.]+) rss_kb=([0-9]+) size=([0-9x]+)/\1 \2 \3/' \
    >>"$work/$(basename "$1")"
}

median() { # column of the results file
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One unmeasured start of each warms the font and file caches.
for program in "${programs[@]}"; do "$timer" "$program" >/dev/null; done
for run in $(seq "$runs"); do
  # Odd runs in one order, even runs in the other, so that neither program
  # always profits from the other's warm caches.
  order=("${programs[@]}")
  if [ $((run % 2)) -eq 0 ]; then
    order=()
    for ((i = ${#programs[@]} - 1; i >= 0; i--)); do order+=("${programs[$i]}"); done
  fi
  for program in "${order[@]}"; do measure "$program"; done
done

printf '%-26s %12s %12s %10s\n' "program ($runs runs)" "map ms" "RSS KiB" "window"
declare -A ms kb
for program in "${programs[@]}"; do
  name=$(basename "$program")
  ms[$name]=$(cut -d' ' -f1 "$work/$name" | median)
  kb[$name]=$(cut -d' ' -f2 "$work/$name" | median)
  size=$(cut -d' ' -f3 "$work/$name" | sort | uniq -c | sort -rn | awk 'NR == 1 { print $2 }')
  printf '%-26s %12.1f %12.0f %10s\n' "$name" "${ms[$name]}" "${kb[$name]}" "$size"
done
if [ -x "$game" ]; then
  awk -v gm="${ms[quillmoor]}" -v bm="${ms[quillmoor-minimal-window]}" \
    -v gk="${kb[quillmoor]}" -v bk="${kb[quillmoor-minimal-window]}" \
    'BEGIN { printf "ratio quillmoor / minimal window: time %.2f, memory %.2f\n", gm / bm, gk / bk }'
fi
