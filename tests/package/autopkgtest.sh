#!/usr/bin/env bash
# Runs the package's own tests (debian/tests/control) with autopkgtest on the
# package that build_packages.sh made in SCRATCH/one. The null runner has no
# testbed of its own: it installs the package on this machine, as root
# (through sudo when not root), and runs the tests against the installed
# programs. So scripts/test runs this after ctest, never ctest itself, and a
# package that was not installed before is removed again afterwards.
#
#   autopkgtest.sh SOURCE_DIR SCRATCH
set -euo pipefail
source_dir=$1 scratch=$2

shopt -s nullglob
packages=("$scratch"/one/quillmoor_*.deb)
[ "${#packages[@]}" -eq 1 ] || {
  echo "autopkgtest: no quillmoor package in $scratch/one (ctest's quillmoor_package_build makes it)"
  exit 1
}
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# The source as autopkgtest reads it: debian/ alone, without what a package
# build left in it, so the test tree copied to the testbed stays small.
tests_source=$scratch/autopkgtest/source
output=$scratch/autopkgtest/output
"${sudo[@]}" rm -rf "$scratch/autopkgtest"
mkdir -p "$tests_source/debian"
cp -r "$source_dir"/debian/{changelog,control,copyright,rules,source,tests} "$tests_source/debian/"

installed_before=no
dpkg-query -W -f='${Status}' quillmoor 2>/dev/null | grep -q "install ok installed" &&
  installed_before=yes
remove_package() {
  if [ "$installed_before" = yes ]; then
    echo "autopkgtest: quillmoor was installed before; the package tested stays installed"
  else
    "${sudo[@]}" dpkg --purge quillmoor >/dev/null 2>&1 || true
  fi
}
trap remove_package EXIT

# What apt says while it installs goes to the log; the summary and each
# test's own output are shown.
status=0
"${sudo[@]}" autopkgtest --no-auto-control --output-dir "$output" \
  "${packages[0]}" "$tests_source/" -- null >"$scratch/autopkgtest/run.log" 2>&1 || status=$?
for log in "$output"/*-std{out,err}; do
  sed "s/^/$(basename "$log"): /" "$log"
done
if [ -r "$output/summary" ]; then
  cat "$output/summary"
else
  tail -n 20 "$scratch/autopkgtest/run.log"
fi
# 2 is a test skipped, 4 a test failed, 8 no test, 12 and more a testbed or
# a run that broke.
[ "$status" -eq 0 ] || {
  echo "autopkgtest failed with status $status (log: $scratch/autopkgtest/run.log)"
  exit 1
}
