# Shared by the scripts in scripts/, bench/ and docs/: installs the Debian
# packages they need, only those that are missing.

# What building and playing need on a fresh Debian 12 (dpkg-dev and file:
# CPack finds the package's library dependencies with them).
QUILLMOOR_PACKAGES=(
  cmake g++ make
  nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation
  dpkg-dev file
)

# What the tests need besides: GoogleTest, and Google Benchmark and Xtst for
# the benchmarks built with them (the window soak sends X input); the
# accessibility check reads the program through AT-SPI on a virtual display,
# with key presses from xdotool; openbox, wmctrl and x11-utils put the window
# under a window manager and read what it did; desktop-file-utils checks the
# packaged desktop entry, groff-base the manual pages; clang's libFuzzer fuzzes
# the engine.
QUILLMOOR_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev libxtst-dev
  xvfb xauth dbus-x11 at-spi2-core python3-pyatspi xdotool
  openbox wmctrl x11-utils
  desktop-file-utils groff-base
  clang libclang-rt-14-dev
)

die() {
  echo "error: $*" >&2
  exit 1
}

missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || echo "$pkg"
  done
}

ensure_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  command -v apt-get >/dev/null || die "apt-get not found; install by hand: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || die "not root and no sudo; install by hand: ${missing[*]}"
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq || die "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" || die "could not install: ${missing[*]}"
}

build_jobs() { nproc 2>/dev/null || echo 2; }
