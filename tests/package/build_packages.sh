#!/usr/bin/env bash
# Builds the Debian packages twice, from two copies of the source tree at
# different paths with fresh file times, as `dpkg-buildpackage -b -us -uc`
# in a clone does: SCRATCH/one and SCRATCH/two then hold the packages of
# each build, and the logs, and files-left the files that each build left
# in its tree. The checks that read the installed files find
# them in SCRATCH/root, unpacked once from SCRATCH/one's quillmoor package.
#
#   build_packages.sh SOURCE_DIR SCRATCH JOBS
set -euo pipefail
source_dir=$1 scratch=$2 jobs=$3

command -v dpkg-buildpackage >/dev/null && command -v dh >/dev/null || {
  echo "dpkg-buildpackage or dh not installed (dpkg-dev, debhelper); skipped"
  exit 77
}

# Every file under the tree, relative to it, in one order.
list_files() {
  (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
}

build() {
  local dir=$scratch/$1
  mkdir -p "$dir/src"
  # The tree as a clone has it: no build trees, no leftovers of a package
  # build run in the source itself; -m gives every file the time of the copy.
  tar -C "$source_dir" --exclude=./build --exclude=./.git --exclude='./obj-*' \
    --exclude=./debian/.debhelper --exclude=./debian/quillmoor --exclude=./debian/files \
    --exclude=./debian/debhelper-build-stamp --exclude='./debian/*.substvars' \
    --exclude='./debian/*.debhelper.log' -cf - . |
    tar -C "$dir/src" -xmf -
  list_files "$dir/src" >"$dir/files-before"
  (cd "$dir/src" &&
    env -u MAKEFLAGS -u MFLAGS -u DESTDIR DEB_BUILD_OPTIONS="parallel=$jobs" \
      dpkg-buildpackage -b -us -uc) >"$dir/build.log" 2>&1 || {
    tail -n 40 "$dir/build.log"
    echo "dpkg-buildpackage failed in $dir/src (log: $dir/build.log)"
    return 1
  }
  list_files "$dir/src" | LC_ALL=C comm -13 "$dir/files-before" - >"$dir/files-left"
}

rm -rf "$scratch"
build one
build two/deeper
dpkg-deb --extract "$scratch"/one/quillmoor_*.deb "$scratch/root"
