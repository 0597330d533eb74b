#!/usr/bin/env bash
# Runs the quick commands of README.md, docs/ and the manual pages as they
# are written there, in a scratch tree laid out as scripts/run leaves one:
# the source's files, and build/release. Each command is taken from its
# document by its first line, so a command that a document no longer shows
# fails the check rather than passing unseen. The rest (builds, benchmarks,
# long self-play, the package, anything that needs root, a network, a
# cluster or the cores of the machine that measured) is not run here.
#
# - The programs: build/release stands for the build under test, and a
#   manual page's examples run with its bin/ on PATH, as once installed.
# - The configure commands: each runs for real in a build tree of its own
#   and must give what its document says: the benchmarks' configure, after
#   scripts/run's own in the same tree, a tree with the benchmarks in it; a
#   configure with the tests off, in a new tree, one that never looked for
#   GoogleTest, which scripts/run does not install.
#
#   check_doc_commands.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
ran=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The text of a document with a manual page's roff escapes read as the
# characters they stand for.
document_text() {
  case $1 in
    *.6.in) sed -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' -e 's/\\-/-/g' -e 's/\\&//g' "$source_dir/$1" ;;
    *) cat "$source_dir/$1" ;;
  esac
}

# The command in DOCUMENT that starts with the line FIRST (leading blanks
# and backquotes aside), with the lines that continue it: after a line that
# ends with a backslash, and a for loop to its done; or FIRST alone, when
# the document writes it inline, in backquotes.
command_in() {
  local document=$1 first=$2
  if document_text "$document" | grep -qF "\`$first\`"; then
    echo "$first"
    return
  fi
  document_text "$document" | awk -v first="$first" '
    !found { line = $0; sub(/^[ \t`]+/, "", line); sub(/`.*$/, "", line)
             if (line != first) next
             found = 1; print line; loop = (line ~ /^for /); more = (line ~ /\\$/); next }
    more || loop { print; more = ($0 ~ /\\$/); if (loop && $0 ~ /^done/) loop = 0; next }
    { exit }
    END { if (!found) exit 1 }'
}

# A tree of links to the source's files, where build/ is new.
source_tree() {
  local tree=$1 entry
  mkdir -p "$tree/build"
  for entry in "$source_dir"/* "$source_dir"/.[!.]*; do
    [ -e "$entry" ] || continue
    case ${entry##*/} in build | .git) continue ;; esac
    ln -s "$entry" "$tree/${entry##*/}"
  done
}

# run_command DOCUMENT FIRST_LINE EXPECTED [PATH_DIR]: runs the command in
# the scratch tree; its output must hold EXPECTED and no error reply.
run_command() {
  local document=$1 first=$2 expected=$3 path_dir=${4:-}
  local text output status
  if ! text=$(command_in "$document" "$first"); then
    fail "$document no longer shows: $first"
    return
  fi
  ran=$((ran + 1))
  output=$(cd "$scratch/programs" && PATH="${path_dir:+$path_dir:}$PATH" bash -c "$text" 2>&1)
  status=$?
  if [ "$status" -ne 0 ] || [[ $output != *"$expected"* ]] || [[ $output == *'{"error"'* ]]; then
    fail "$document: '$text' ended with status $status; it wrote:"
    printf '%s\n' "$output" | head -n 20
    return
  fi
  echo "ran ($document): $text"
}

# configure DOCUMENT FIRST_LINE TREE [after-run]: runs a documented
# configure command in TREE, a source tree of its own; with after-run,
# scripts/run's configure runs there first, as when scripts/run was run.
configure() {
  local document=$1 first=$2 tree=$3 after_run=${4:-} text note=""
  [ -z "$after_run" ] || note=", after scripts/run's configure"
  if ! text=$(command_in "$document" "$first"); then
    fail "$document no longer shows: $first"
    return 1
  fi
  ran=$((ran + 1))
  if [ -n "$after_run" ] &&
    ! (cd "$tree" && bash -c "$run_configure" >"$tree/run-configure.log" 2>&1); then
    fail "scripts/run's configure failed in $tree:"
    tail -n 20 "$tree/run-configure.log"
    return 1
  fi
  if ! (cd "$tree" && bash -c "$text" >"$tree/configure.log" 2>&1); then
    fail "$document$note: '$text' failed:"
    tail -n 20 "$tree/configure.log"
    return 1
  fi
  echo "ran ($document$note): $text"
}

# The programs, as build/release/bin of the build under test.
source_tree "$scratch/programs"
ln -s "$build_dir" "$scratch/programs/build/release"

run_command docs/engine.md \
  "echo '{\"op\": \"deal\", \"seed\": 42}' | build/release/bin/quillmoor-engine" '{"position":'
run_command docs/performance.md \
  "echo '{\"op\":\"selfplay\",\"games\":125000,\"seed\":1,\"first\":250000}' | build/release/bin/quillmoor-engine" \
  '{"games":125000,'
run_command man/quillmoor-engine.6.in \
  "echo '{\"op\": \"deal\", \"seed\": 42}' | quillmoor-engine" '{"position":' "$build_dir/bin"
run_command man/quillmoor-engine.6.in \
  "echo '{\"op\": \"selfplay\", \"games\": 1000, \"seed\": 1}' | quillmoor-engine" \
  '{"games":1000,' "$build_dir/bin"
if command -v man >/dev/null; then
  for document in README.md docs/packaging.md; do
    run_command "$document" "man -l build/release/man/quillmoor.6" "QUILLMOOR"
  done
else
  echo "not run: man -l build/release/man/quillmoor.6 (man is not installed)"
fi

# The configure commands. scripts/run's own is the first line of its
# configure, without its line continuation.
run_configure=$(grep -m1 '^cmake -S \. -B build/release' "$source_dir/scripts/run" | sed 's/ *\\$//')
if [ -z "$run_configure" ]; then
  fail "scripts/run has no configure line 'cmake -S . -B build/release ...'"
else
  source_tree "$scratch/benchmarks"
  if configure docs/performance.md \
    "cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON" \
    "$scratch/benchmarks" after-run; then
    targets=$(cmake --build "$scratch/benchmarks/build/release" --target help)
    [[ $targets == *quillmoor_bench* ]] ||
      fail "docs/performance.md's configure gives a tree without the benchmarks"
  fi
  for document in docs/engine.md docs/packaging.md; do
    tree=$scratch/no-tests-${document//\//-}
    source_tree "$tree"
    if configure "$document" \
      "cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF" "$tree"; then
      ! grep -q '^GTest_DIR' "$tree/build/release/CMakeCache.txt" ||
        fail "$document's configure looked for GoogleTest, which scripts/run does not install"
    fi
  done
fi

echo "$ran documented commands run, $failures failed"
[ "$failures" -eq 0 ]
