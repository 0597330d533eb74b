#!/usr/bin/env bash
# One self-play run split into PARTS ranges of games, played by as many
# engines at once with GNU parallel, merged by addition
# (bench/selfplay_merge.sh), and checked against the same run played by one
# engine in one piece: games, wins, plays, passes and checksum must be equal.
# Installs parallel when it is missing.
#
#   bench/selfplay_parallel.sh [engine, default build/release/bin/quillmoor-engine]
#                              [games, default 1000000] [parts, default 8] [seed, default 1]
#                              [levels of seats 1..4, as "4,1,1,1"; default the request's]
#
# The parts here run on one machine; `parallel -S host1,host2 ...` spreads
# the same command lines over machines that have the engine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/setup.sh"
engine=${1:-build/release/bin/quillmoor-engine}
games=${2:-1000000}
parts=${3:-8}
seed=${4:-1}
levels=${5:-}
[ -x "$engine" ] || die "$engine not built: scripts/run or cmake --build build/release builds it"
[[ $games =~ ^[1-9][0-9]*$ && $parts =~ ^[1-9][0-9]*$ && $seed =~ ^[0-9]+$ ]] ||
  die "games and parts must be positive whole numbers, seed a whole number"
[[ -z $levels || $levels =~ ^[1-4],[1-4],[1-4],[1-4]$ ]] ||
  die "levels must be four levels 1..4 apart by commas, as 4,1,1,1"
[ "$parts" -le "$games" ] || die "more parts ($parts) than games ($games)"
ensure_packages parallel

strategy=${levels:+,\"strategy\":[$levels]}
request() { echo "{\"op\":\"selfplay\",\"games\":$1,\"seed\":$seed,\"first\":$2$strategy}"; }
without_seconds() { sed 's/,"seconds":[^}]*}$/}/'; }

single=$(request "$games" 0 | "$engine")
echo "one engine:      $single"

# Part k plays the games k*games/parts up to (k+1)*games/parts - 1.
ranges=$(for ((k = 0; k < parts; k++)); do
  echo "$((k * games / parts)) $(((k + 1) * games / parts - k * games / parts))"
done)
export -f request
export seed engine strategy
export PARALLEL_SHELL=bash  # request is a bash function
merged=$(parallel --will-cite --colsep ' ' --jobs "$parts" --halt now,fail=1 \
  'request {2} {1} | "$engine"' <<<"$ranges" | "$here/selfplay_merge.sh")
echo "$parts parts merged: $merged"

if [ "$(without_seconds <<<"$single")" != "$(without_seconds <<<"$merged")" ]; then
  echo "error: the merged parts differ from the single run" >&2
  exit 1
fi
echo "equal: the parts add up to the single run"
