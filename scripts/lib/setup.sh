# Shared by the scripts in scripts/, bench/ and docs/: installs the Debian
# packages they need, only those that are missing.

die() {
  echo "error: $*" >&2
  exit 1
}

# The names in one field of debian/control: FIELD is Build-Depends (the
# source's) or Depends (the binary package's). Versions, architectures and
# build profiles are dropped, and so are substitutions such as
# ${shlibs:Depends}; of alternatives the first is taken. debhelper-compat
# is debhelper's own name for the compat level, so debhelper stands for it.
QUILLMOOR_CONTROL="$(dirname "${BASH_SOURCE[0]}")/../../debian/control"
[ -r "$QUILLMOOR_CONTROL" ] || die "$QUILLMOOR_CONTROL not found"
control_packages() {
  local field=$1
  awk -v field="$field" '
    /^[^ \t#]/ { inside = (index($0, field ":") == 1); if (inside) print substr($0, length(field) + 2); next }
    /^[ \t]/ && inside { print; next }
    { inside = 0 }' "$QUILLMOOR_CONTROL" |
    tr ',' '\n' |
    sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' -e 's/:any//' \
      -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' |
    grep -v -e '^$' -e '^\${' |
    sed 's/^debhelper-compat$/debhelper/'
}

# What building and playing need on a fresh Debian 12: the compilers that
# every Debian build takes for granted (build-essential), the source's
# Build-Depends without debhelper, which only the package build uses, what
# the package depends on at run time besides its libraries, and what it
# recommends: the SVG card decks (which the tests of the decks draw too),
# the translations of Qt's buttons and a CJK font.
mapfile -t QUILLMOOR_PACKAGES < <(
  echo build-essential
  control_packages Build-Depends | grep -vx debhelper
  control_packages Depends
  control_packages Recommends
)

# What the tests need besides, none of it a build dependency of the package
# (scripts/test adds the rest of Build-Depends, debhelper, to build it):
# clang-format checks the C++ files' layout; lintian and devscripts
# (hardening-check) check the package, autopkgtest runs its own tests
# (debian/tests) on it installed, desktop-file-utils for its desktop entry,
# appstream for the metainfo, groff-base and mandoc for the manual pages;
# GoogleTest, and Google Benchmark and Xtst for the benchmarks built with
# the tests (the window soak sends X input); the accessibility check reads
# the program through AT-SPI on a virtual display, with key presses from
# xdotool, and the screen-reader check plays a round under Orca, speaking
# through speech-dispatcher into a file; openbox, wmctrl and x11-utils put
# the window under a window manager and read what it did; clang's libFuzzer
# fuzzes the engine; GNU parallel runs the split self-play of bench/;
# python3 makes the pseudo-language of the window tests and checks the
# translations.
QUILLMOOR_TEST_PACKAGES=(
  clang-format
  lintian devscripts autopkgtest desktop-file-utils appstream groff-base mandoc
  libgtest-dev libbenchmark-dev libxtst-dev
  xvfb xauth dbus-x11 at-spi2-core python3-pyatspi xdotool
  openbox wmctrl x11-utils
  orca speech-dispatcher
  clang libclang-rt-14-dev
  parallel
  python3
)

# Each name once, in the order given, of those not installed.
missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || echo "$pkg"
  done | awk '!seen[$0]++'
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
