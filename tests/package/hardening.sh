#!/usr/bin/env bash
# Runs hardening-check on both programs of the package that build_packages.sh
# unpacked in SCRATCH/root. Control-flow protection is left out: Debian 12's
# C start files (Scrt1.o, crti.o, crtn.o) carry no IBT or SHSTK mark, so no
# program linked on it has one; /usr/bin/ls fails that check the same way.
#
#   hardening.sh SCRATCH
set -euo pipefail
root=$1/root
hardening-check --nocfprotection "$root/usr/games/quillmoor" "$root/usr/games/quillmoor-engine"
