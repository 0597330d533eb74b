#!/usr/bin/env bash
# Every file that a package build leaves in its tree (SCRATCH/one/files-left,
# written by build_packages.sh) must be ignored by the source's .gitignore,
# so that dpkg-buildpackage in a clone leaves `git status` clean.
#
#   check_leftovers_ignored.sh SOURCE_DIR SCRATCH
set -euo pipefail
source_dir=$1 scratch=$2

git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 || {
  echo "$source_dir is not a git tree; skipped"
  exit 77
}
left=$scratch/one/files-left
unignored=$(git -C "$source_dir" check-ignore --no-index --verbose --non-matching --stdin <"$left" |
  sed -n 's/^::\t//p')
if [ -n "$unignored" ]; then
  echo "the package build leaves files that .gitignore does not cover:"
  echo "$unignored"
  exit 1
fi
echo "the package build left $(wc -l <"$left") files, all covered by .gitignore"
