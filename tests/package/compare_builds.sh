#!/usr/bin/env bash
# The two package builds of build_packages.sh made the same bytes: every
# .deb of SCRATCH/one equals its namesake of SCRATCH/two/deeper.
#
#   compare_builds.sh SCRATCH
set -euo pipefail
scratch=$1
shopt -s nullglob
packages=("$scratch"/one/*.deb)
[ "${#packages[@]}" -eq 2 ] || { echo "expected the package and its dbgsym in $scratch/one"; exit 1; }
status=0
for package in "${packages[@]}"; do
  name=$(basename "$package")
  other=$scratch/two/deeper/$name
  if cmp -s "$package" "$other"; then
    echo "same bytes: $name ($(sha256sum <"$package" | cut -c1-16))"
  else
    echo "differs between the two builds: $name"
    diff <(dpkg-deb --contents "$package") <(dpkg-deb --contents "$other") || true
    status=1
  fi
done
exit "$status"
