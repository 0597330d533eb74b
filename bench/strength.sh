#!/usr/bin/env bash
# How strong each computer level plays: the win share of one seat of level L
# against three seats of level M, with the odd seat rotated over the four
# seats (a quarter of the games each), and its 95 % Wilson interval. The
# rows are the Expert (level 4) against each level, then each of levels 1..3
# against each of them. Self-play on all cores, one request a row and
# seat; the games of a row are games 0 .. games-1 of the seed's run.
#
#   bench/strength.sh [engine, default build/release/bin/quillmoor-engine]
#                     [games a row, default 20000] [seed, default 1] [rows, default all]
#
# rows picks some rows, written "L:M" apart by commas ("4:1,4:3"). Prints a
# Markdown table.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/setup.sh"
engine=${1:-build/release/bin/quillmoor-engine}
games=${2:-20000}
seed=${3:-1}
rows=${4:-4:1,4:2,4:3,4:4,1:1,1:2,1:3,2:1,2:2,2:3,3:1,3:2,3:3}
[ -x "$engine" ] || die "$engine not built: scripts/run or cmake --build build/release builds it"
[[ $games =~ ^[1-9][0-9]*$ && $((games % 4)) -eq 0 && $seed =~ ^[0-9]+$ ]] ||
  die "games must be a positive multiple of 4, seed a whole number"

answer='"games":([0-9]+),"wins":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\].*"seconds":([0-9.e+-]+)'
echo "| seat | against three | games | wins | win share | 95 % interval | seconds |"
echo "|---|---|---:|---:|---:|---|---:|"
IFS=, read -ra wanted <<<"$rows"
for row in "${wanted[@]}"; do
  [[ $row =~ ^([1-4]):([1-4])$ ]] || die "a row is written L:M, levels 1..4: $row"
  odd=${BASH_REMATCH[1]} rest=${BASH_REMATCH[2]}
  wins=0 played=0 seconds=0
  for seat in 1 2 3 4; do
    levels=()
    for s in 1 2 3 4; do levels+=("$([ "$s" -eq "$seat" ] && echo "$odd" || echo "$rest")"); done
    strategy=$(IFS=,; echo "${levels[*]}")
    first=$(((seat - 1) * games / 4))
    reply=$(echo "{\"op\":\"selfplay\",\"games\":$((games / 4)),\"seed\":$seed,\"first\":$first,\"strategy\":[$strategy],\"threads\":0}" | "$engine")
    [[ $reply =~ $answer ]] || die "not a selfplay answer: $reply"
    played=$((played + BASH_REMATCH[1]))
    wins=$((wins + BASH_REMATCH[$((seat + 1))]))
    seconds=$(awk -v a="$seconds" -v b="${BASH_REMATCH[6]}" 'BEGIN { print a + b }')
  done
  awk -v odd="$odd" -v rest="$rest" -v n="$played" -v w="$wins" -v t="$seconds" 'BEGIN {
    p = w / n; z = 1.959964
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    printf "| level %d | level %d | %d | %d | %.1f %% | %.1f %% .. %.1f %% | %.0f |\n",
      odd, rest, n, w, 100 * p, 100 * (centre - half), 100 * (centre + half), t }'
done
