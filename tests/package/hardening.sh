#!/usr/bin/env bash
# Runs hardening-check on both programs of the package in SCRATCH/one.
# Control-flow protection is left out: Debian 12's C start files (Scrt1.o,
# crti.o, crtn.o) carry no IBT or SHSTK mark, so no program linked on it has
# one; /usr/bin/ls fails that check the same way.
#
#   hardening.sh SCRATCH
set -euo pipefail
scratch=$1
shopt -s nullglob
packages=("$scratch"/one/quillmoor_*.deb)
[ "${#packages[@]}" -eq 1 ] || { echo "no package in $scratch/one"; exit 1; }
root=$scratch/hardening-root
rm -rf "$root"
dpkg-deb --extract "${packages[0]}" "$root"
hardening-check --nocfprotection "$root/usr/games/quillmoor" "$root/usr/games/quillmoor-engine"
