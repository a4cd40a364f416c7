# Shared by play.sh and test.sh: installs what is missing, then configures and builds.
# Sourced, not run: it leaves BUILD_DIR set.

set -euo pipefail

ROOT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR="$ROOT_DIR/build"

# What building and running the game needs.
GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfreetype-dev fonts-dejavu-core libcap2-bin
  libwayland-dev libwayland-bin wayland-protocols
)
# What the tests, the benchmarks and the package check need besides.
PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev lintian devscripts
  xvfb xdotool imagemagick clang clang-format libclang-rt-14-dev iproute2 util-linux
  vde2 nftables iputils-ping openbox wmctrl x11-utils appstream desktop-file-utils weston xwayland
  kwin-wayland dbus-daemon
)
# What cross-building for Windows and running it under Wine need besides the game's (windows.sh,
# and test.sh for the Windows tests): the sources of Google Test are built for Windows too.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 zip nsis dpkg-dev libgtest-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_missing PACKAGE...
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  fi
}

# configure DIR [CMAKE OPTIONS...]
configure() {
  local dir=$1
  shift
  cmake -S "$ROOT_DIR" -B "$dir" -G Ninja "$@" >/dev/null
}

# build DIR [CMAKE OPTIONS...]: configures and builds everything.
build() {
  configure "$@"
  cmake --build "$1"
}
