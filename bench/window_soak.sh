#!/usr/bin/env bash
# The memory soak of the window: quillmoor-window-soak plays whole games
# through the real window on a virtual X display (xvfb-run, 1024 x 768),
# answering every message box, and prints the resident memory after 10 games
# and then every N games, and at the end the growth per game from game 10 on.
#
#   bench/window_soak.sh [build dir, default build/release] [games, default 1000] [every, default 100]
#
# Installs xvfb and xauth when they are missing.
set -euo pipefail

build_dir=${1:-build/release}
games=${2:-1000}
every=${3:-100}
soak="$build_dir/bin/quillmoor-window-soak"

source "$(dirname "$0")/../scripts/lib/setup.sh"
ensure_packages xvfb xauth
[ -x "$soak" ] || die "$soak missing: configure $build_dir with -DBUILD_TESTING=ON (see docs/performance.md) and build it"

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
XDG_RUNTIME_DIR="$runtime" xvfb-run -a -s "-screen 0 1024x768x24" \
  "$soak" --games "$games" --every "$every" | tee "$runtime/report"

awk '$1 == "games" && $2 == 10 { g10 = $2; r10 = $4 } $1 == "games" { g = $2; r = $4 }
  END { if (g > g10 && g10) printf "growth from game %d to %d: %+d KiB, %+.2f KiB a game\n", g10, g, r - r10, (r - r10) / (g - g10) }' \
  "$runtime/report"
