#!/usr/bin/env bash
# Adds up the answers of quillmoor-engine's selfplay over ranges of games of
# one run (one JSON line each on standard input, as the parts of a GNU
# parallel or Slurm run write them) and writes the answer of the whole run:
# games, wins, plays and passes added, the checksums added modulo 2^64, and
# the longest part's seconds. The ranges must together be the run's games,
# each once; this script adds whatever it is given.
#
#   cat part-*.json | bench/selfplay_merge.sh
set -euo pipefail

games=0 plays=0 passes=0 seconds=0 parts=0
wins=(0 0 0 0)
# The checksum in two 32-bit halves, so that no sum overflows bash's integers.
high=0 low=0
answer='^\{"games":([0-9]+),"wins":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\],"plays":([0-9]+),"passes":([0-9]+),"checksum":"([0-9a-f]{8})([0-9a-f]{8})","seconds":([0-9.e+-]+)\}$'
while IFS= read -r line; do
  if [[ ! $line =~ $answer ]]; then
    echo "error: not a selfplay answer: ${line:0:200}" >&2
    exit 1
  fi
  m=("${BASH_REMATCH[@]}")
  games=$((games + m[1]))
  for seat in 0 1 2 3; do wins[seat]=$((wins[seat] + m[seat + 2])); done
  plays=$((plays + m[6]))
  passes=$((passes + m[7]))
  low=$((low + 16#${m[9]}))
  high=$(((high + 16#${m[8]} + (low >> 32)) & 0xffffffff))
  low=$((low & 0xffffffff))
  seconds=$(awk -v a="$seconds" -v b="${m[10]}" 'BEGIN { print (b > a ? b : a) }')
  parts=$((parts + 1))
done
[ "$parts" -gt 0 ] || { echo "error: no answers on standard input" >&2; exit 1; }
printf '{"games":%d,"wins":[%d,%d,%d,%d],"plays":%d,"passes":%d,"checksum":"%08x%08x","seconds":%s}\n' \
  "$games" "${wins[@]}" "$plays" "$passes" "$high" "$low" "$seconds"
