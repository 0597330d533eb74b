#!/usr/bin/env bash
# Runs a check when what it needs is installed; else reports it skipped with
# ctest's skip status (77, the tests' SKIP_RETURN_CODE), so that it is never
# counted as passed. scripts/test installs all of them.
#
#   run_if_installed.sh NEED[,NEED...] COMMAND...
# A NEED is a command on PATH, or an absolute path that must exist.
set -euo pipefail
IFS=, read -ra needs <<<"$1"
shift
for need in "${needs[@]}"; do
  if [[ $need == /* ]]; then
    [ -e "$need" ] && continue
  else
    command -v "$need" >/dev/null && continue
  fi
  echo "$need not installed; skipped (scripts/test installs it)"
  exit 77
done
exec "$@"
