#!/usr/bin/env bash
# The translation check finds each kind of fault in a .ts file: an unfinished
# and a vanished text, a lost or a stray placeholder, a lost mnemonic, a
# plural that never writes its count; and passes a file without any.
set -euo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

message() {  # SOURCE TRANSLATION [TYPE]
  local type=${3:+ type=\"$3\"}
  printf '<message><source>%s</source><translation%s>%s</translation></message>\n' "$1" "$type" "$2"
}
write_ts() {  # FILE MESSAGES...
  local file=$1
  shift
  { printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de">\n'
    printf '<context><name>Test</name>\n%s</context></TS>\n' "$*"; } >"$file"
}

write_ts "$scratch/quillmoor_good.ts" \
  "$(message 'Player %1' 'Spieler %1')" "$(message '&amp;File' '&amp;Datei')" \
  "$(message 'Version %1' 'Version %1')" \
  '<message numerus="yes"><source>%n card(s)</source><translation><numerusform>eine Karte</numerusform><numerusform>%n Karten</numerusform></translation></message>'
"$check" "$scratch/quillmoor_good.ts" >"$scratch/good.out" ||
  { cat "$scratch/good.out"; echo "FAIL: a faultless file is refused"; exit 1; }

failed=0
expect_fault() {  # NAME WANTED MESSAGE...
  local name=$1 wanted=$2
  shift 2
  write_ts "$scratch/quillmoor_$name.ts" "$@"
  if "$check" "$scratch/quillmoor_$name.ts" >"$scratch/$name.out"; then
    echo "FAIL: $name: the check passed"
    failed=1
  elif ! grep -qF -- "$wanted" "$scratch/$name.out"; then
    echo "FAIL: $name: no '$wanted' in:"
    cat "$scratch/$name.out"
    failed=1
  fi
}
expect_fault unfinished "unfinished" "$(message 'Pass' '' unfinished)"
expect_fault vanished "vanished" "$(message 'Pass' 'Passen' vanished)"
expect_fault lost_placeholder "placeholders [] in 'Spieler'" "$(message 'Player %1' 'Spieler')"
expect_fault stray_placeholder "placeholders ['1', '2']" "$(message 'Player %1' 'Spieler %1 %2')"
expect_fault lost_mnemonic "0 mnemonics" "$(message '&amp;File' 'Datei')"
expect_fault empty "empty translation" "$(message 'Pass' '')"
expect_fault no_count "no plural form writes the count" \
  '<message numerus="yes"><source>%n card(s)</source><translation><numerusform>Karte</numerusform><numerusform>Karten</numerusform></translation></message>'
expect_fault unreadable "not a readable" "<message><source>"
[ "$failed" -eq 0 ] && echo "the translation check found each fault"
exit "$failed"
