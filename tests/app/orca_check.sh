#!/usr/bin/env bash
# Plays one round of quillmoor by keys under the Orca screen reader, on a
# virtual display with the openbox window manager, and checks what Orca
# spoke (orca_check.py). Orca speaks through speech-dispatcher, whose
# sd_generic module here writes every text to a file instead of a sound
# card. ctest runs it through run_if_installed.sh, which skips it when a
# tool it needs is missing.
# Usage: orca_check.sh <quillmoor program>
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/speech/modules" "$work/home" "$work/orca"
cat >"$work/speech/speechd.conf" <<CONF
AddModule "log" "sd_generic" "log.conf"
DefaultModule log
LanguageDefaultModule "en" "log"
DefaultLanguage "en"
AudioOutputMethod "libao"
CONF
# sd_generic quotes the text for the shell itself; nothing is stripped.
cat >"$work/speech/modules/log.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >> $work/spoken.txt"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "log"
GenericStripPunctChars ""
CONF
# No sound card: libao's null driver takes the audio that nothing sends.
echo "default_driver=null" >"$work/home/.libao"
touch "$work/spoken.txt"

xvfb-run -a -s "-screen 0 1024x768x24" dbus-launch --exit-with-session bash -c '
  set -u
  program=$1 work=$2 check=$3
  export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock
  openbox >"$work/openbox.log" 2>&1 & wm=$!
  HOME=$work/home speech-dispatcher -s -t 0 -C "$work/speech" -S "$work/speechd.sock" \
    -c unix_socket -L "$work" >"$work/speechd.log" 2>&1 & speechd=$!
  "$program" >"$work/program.log" 2>&1 & app=$!
  orca -u "$work/orca" --replace >"$work/orca.log" 2>&1 & reader=$!
  /usr/bin/python3 "$check" "$work/spoken.txt"; status=$?
  kill "$reader" "$app" "$speechd" "$wm" 2>/dev/null
  wait "$reader" "$app" "$speechd" "$wm" 2>/dev/null
  exit "$status"' orca_check "$program" "$work" "$here/orca_check.py"
