#!/usr/bin/env bash
# Plays a whole game of quillmoor by keys under the Orca screen reader, on a
# virtual display with the openbox window manager, and checks what Orca
# spoke (orca_check.py). The program is the window dealt from a fixed seed
# (quillmoor-seeded-window), whose game gives the check all it listens for. Orca speaks through speech-dispatcher, whose
# sd_generic module here writes every text to a file instead of a sound
# card. ctest runs it through run_if_installed.sh, which skips it when a
# tool it needs is missing.
#
# It never ends an Orca it did not start: everything runs on a session bus
# of its own with a HOME of its own, and Orca is started without --replace,
# which would end every Orca of the user. Orca refuses to start beside
# another one of the same user, on any display, so while the user runs one
# (a blind developer's screen reader) the check is skipped, with the reason.
# Usage: orca_check.sh <quillmoor-seeded-window program>
set -uo pipefail
# The checks read the window's English texts, whatever language the
# environment asks for.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# The processes that Orca takes for other Orcas: named orca, of this user.
other_orcas() {
  local dir
  for dir in /proc/[0-9]*; do
    [ "$(cat "$dir/comm" 2>/dev/null)" = orca ] && [ "$(stat -c %u "$dir" 2>/dev/null)" = "$(id -u)" ] &&
      echo "${dir#/proc/}"
  done
}
skip_beside() {
  echo "orca_check: skipped: an Orca of this user is running (pid $*), and Orca will not start" \
    "beside it; this check ends no Orca it did not start"
  exit 77
}
running=$(other_orcas | tr '\n' ' ')
[ -z "$running" ] || skip_beside "${running% }"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/speech/modules" "$work/home" "$work/orca" "$work/runtime"
chmod 700 "$work/runtime"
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

# The session's own HOME, settings and runtime folders, for the bus and
# every program on it, so that nothing reads or changes the user's.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime
unset DBUS_SESSION_BUS_ADDRESS
xvfb-run -a -s "-screen 0 1024x768x24" dbus-launch --exit-with-session bash -c '
  set -u
  program=$1 work=$2 check=$3
  export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock
  openbox >"$work/openbox.log" 2>&1 & wm=$!
  speech-dispatcher -s -t 0 -C "$work/speech" -S "$work/speechd.sock" \
    -c unix_socket -L "$work" >"$work/speechd.log" 2>&1 & speechd=$!
  "$program" >"$work/program.log" 2>&1 & app=$!
  orca -u "$work/orca" >"$work/orca.log" 2>&1 & reader=$!
  /usr/bin/python3 "$check" "$work/spoken.txt" & checker=$!
  # An Orca that ends first leaves the check waiting for speech that never
  # comes: the check is stopped, and the status tells how Orca ended.
  wait -n -p ended "$checker" "$reader"; status=$?
  if [ "$ended" = "$reader" ]; then
    echo "$status" >"$work/orca.status"
    kill "$checker" 2>/dev/null
    wait "$checker" 2>/dev/null
  fi
  kill "$reader" "$app" "$speechd" "$wm" 2>/dev/null
  wait "$reader" "$app" "$speechd" "$wm" 2>/dev/null
  exit "$status"' orca_check "$program" "$work" "$here/orca_check.py"
status=$?
# An Orca of the user started while this one was starting: it would not start.
if [ "$status" -ne 0 ] && grep -q "already running" "$work/orca.log" 2>/dev/null; then
  running=$(other_orcas | tr '\n' ' ')
  skip_beside "${running% }"
fi
if [ -e "$work/orca.status" ]; then
  # SIGKILL comes from outside, as an Orca started with --replace elsewhere
  # ends every Orca of the user.
  if [ "$(cat "$work/orca.status")" -eq $((128 + 9)) ]; then
    echo "orca_check: skipped: this check's Orca was killed (SIGKILL) while it ran, as an Orca" \
      "started elsewhere with --replace ends every Orca of the user"
    exit 77
  fi
  echo "orca_check: Orca ended with status $(cat "$work/orca.status") before the check did:"
  tail -n 20 "$work/orca.log"
  exit 1
fi
exit "$status"
