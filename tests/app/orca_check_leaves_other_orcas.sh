#!/usr/bin/env bash
# Runs orca_check.sh beside a stand-in for a user's own Orca, a copy of sleep
# named orca (the name Orca looks for), and checks that the stand-in is still
# running afterwards and that the check said why it did not run; then ends
# the stand-in by its pid.
# Usage: orca_check_leaves_other_orcas.sh <orca_check.sh> <quillmoor-seeded-window program>
set -uo pipefail
check=$1 program=$2

work=$(mktemp -d)
cp "$(command -v sleep)" "$work/orca"
"$work/orca" 300 & stand_in=$!
trap 'kill "$stand_in" 2>/dev/null; wait "$stand_in" 2>/dev/null; rm -rf "$work"' EXIT

"$check" "$program" >"$work/check.log" 2>&1
status=$?
# A stand-in that was killed stays a zombie until it is waited for, and a
# zombie still answers kill -0: its state tells.
state=$(awk '{print $3}' "/proc/$stand_in/stat" 2>/dev/null)
failed=0
if [ -z "$state" ] || [ "$state" = Z ]; then
  echo "the Orca check ended the orca it did not start (pid $stand_in)"
  failed=1
fi
if [ "$status" -ne 77 ] || ! grep -q "skipped: an Orca of this user is running (pid .*$stand_in" "$work/check.log"; then
  echo "the Orca check ended with status $status, not skipped beside pid $stand_in with its reason"
  failed=1
fi
if [ "$failed" -ne 0 ]; then
  echo "what the check wrote:"
  cat "$work/check.log"
  exit 1
fi
echo "the stand-in orca (pid $stand_in) is still running; the check said: $(cat "$work/check.log")"
