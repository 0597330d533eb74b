#!/usr/bin/env bash
# quillmoor-engine of a base commit against the engine of this tree, side by
# side: both are built in Release (the base in a git worktree of its own under
# build/compare/, outside the tracked files), request streams are made from
# whole games played through this tree's engine (quillmoor-engine-streams),
# each stream is replayed through both engines, their replies are compared
# member by member, and the requests a second of each are printed: the median
# of ROUNDS runs, the two engines taking turns, on one core.
#
#   bench/compare_engines.sh [base commit, default d3beb26] [rounds, default 5] [games, default 600]
#
# CORE (default: the last core) is the core both engines are pinned to;
# STREAMS (default: all) the streams to run, for example "computer_turn deal";
# OUTPUT (default: file) where the engine writes its replies: "file", the
# reply file itself, or "pipe", a pipe to cat, which writes the file on
# another core, as a program reading the replies would take them.
# Exits 1 when a reply differs in a member that both engines write.
set -euo pipefail

base=${1:-d3beb26}
rounds=${2:-5}
games=${3:-600}
core=${CORE:-$(($(nproc) - 1))}
output=${OUTPUT:-file}
[ "$output" = file ] || [ "$output" = pipe ] || { echo "OUTPUT is file or pipe, not $output" >&2; exit 2; }

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/setup.sh"
ensure_packages "${QUILLMOOR_PACKAGES[@]}" libgtest-dev libbenchmark-dev util-linux
work="$root/build/compare"
base_hash=$(git -C "$root" rev-parse --short "$base^{commit}") || die "no commit $base"
base_tree="$work/base-$base_hash"
mkdir -p "$work"

# The streams tool is one of the benchmarks, which come with the tests.
build() {  # source dir, build dir, with tests (ON or OFF), targets...
  local source=$1 dir=$2 tests=$3
  shift 3
  cmake -S "$source" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DQUILLMOOR_BUILD_APP=OFF \
    -DBUILD_TESTING="$tests" >/dev/null
  cmake --build "$dir" -j "$(build_jobs)" --target "$@" >/dev/null
}

[ -d "$base_tree" ] || git -C "$root" worktree add --detach "$base_tree" "$base_hash" >/dev/null
echo "building $base_hash in $base_tree and this tree in $work/current"
build "$base_tree" "$base_tree/build/release" OFF quillmoor-engine
build "$root" "$work/current" ON quillmoor-engine quillmoor-engine-streams
old="$base_tree/build/release/bin/quillmoor-engine"
new="$work/current/bin/quillmoor-engine"

streams="$work/streams"
rm -rf "$streams" "$work/replies"
mkdir -p "$streams" "$work/replies"
echo "request streams of $games games:"
"$work/current/bin/quillmoor-engine-streams" generate "$streams" "$games" | sed 's/^/  /'

# The wall time of one run in nanoseconds; the replies end in a file.
run() {  # engine, stream, reply file
  local start end
  start=$(date +%s%N)
  if [ "$output" = pipe ]; then
    taskset -c "$core" "$1" <"$2" | cat >"$3"
  else
    taskset -c "$core" "$1" <"$2" >"$3"
  fi
  end=$(date +%s%N)
  echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

status=0
printf '\n%-14s %9s %14s %14s %12s %12s %7s\n' stream requests "old req/s" "new req/s" "old us/req" \
  "new us/req" ratio
for path in "$streams"/*.jsonl; do
  name=$(basename "$path" .jsonl)
  if [ -n "${STREAMS:-}" ] && [[ " $STREAMS " != *" $name "* ]]; then continue; fi
  requests=$(wc -l <"$path")
  old_times=() new_times=()
  for round in $(seq "$rounds"); do
    old_times+=("$(run "$old" "$path" "$work/replies/$name.old")")
    new_times+=("$(run "$new" "$path" "$work/replies/$name.new")")
  done
  old_ns=$(printf '%s\n' "${old_times[@]}" | median)
  new_ns=$(printf '%s\n' "${new_times[@]}" | median)
  awk -v n="$name" -v r="$requests" -v o="$old_ns" -v w="$new_ns" 'BEGIN {
    printf "%-14s %9d %14.0f %14.0f %12.2f %12.2f %7.2f\n", n, r, r / (o / 1e9), r / (w / 1e9),
      o / 1e3 / r, w / 1e3 / r, o / w }'
  if ! "$work/current/bin/quillmoor-engine-streams" compare "$path" "$work/replies/$name.old" \
    "$work/replies/$name.new" >"$work/replies/$name.compare"; then
    status=1
  fi
done

echo
echo "replies of $base_hash (old) and of this tree (new), member by member:"
for report in "$work/replies"/*.compare; do
  echo "$(basename "$report" .compare):"
  cat "$report"
done
exit $status
