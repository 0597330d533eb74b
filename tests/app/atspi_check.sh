#!/usr/bin/env bash
# Runs quillmoor on a virtual display with a session bus and Qt's
# accessibility on, and reads it through AT-SPI with atspi_check.py.
# Usage: atspi_check.sh <quillmoor program>
set -euo pipefail
# The checks read the window's English texts, whatever language the
# environment asks for.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# Settings of its own, so that the user's cannot change what is read.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
xvfb-run -a -s "-screen 0 1024x768x24" dbus-launch --exit-with-session bash -c '
  set -u
  export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  "$1" & app=$!
  /usr/bin/python3 "$2"; status=$?
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
  exit "$status"' check "$program" "$here/atspi_check.py"
