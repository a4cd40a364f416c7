# The libraries the game needs on Windows, built from Debian's own source packages at the versions
# bookworm ships: SDL2, FreeType, SDL2_ttf on it, and SDL2_mixer with WAV alone; and Google Test
# for the tests. Built once: the installed files are kept in a cache outside the clone, keyed by
# the packages' and the compiler's versions, and copied into the build folder from there.
# Sourced by windows.sh after scripts/setup.sh: uses ROOT_DIR, sets WINDOWS_DEPS_DIR.

WINDOWS_TOOLCHAIN="$ROOT_DIR/cmake/MingwW64.cmake"
WINDOWS_CACHE_DIR="${BROADSIDE_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/broadside}/windows-deps"
# In the order they are built: each finds those before it in the one prefix.
WINDOWS_SOURCE_PACKAGES=(libsdl2 freetype libsdl2-ttf libsdl2-mixer)

# The Debian mirror this machine installs from, for the private source list.
debian_mirror() {
  local uri
  uri=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -n 1)
  [ -n "$uri" ] || uri=$(sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) .*/\2/p' /etc/apt/sources.list 2>/dev/null |
    grep -v security | head -n 1)
  if [ -z "$uri" ]; then
    echo "windows.sh: no Debian mirror found in /etc/apt to fetch source packages from" >&2
    return 1
  fi
  echo "${uri%% *}"
}

# windows_apt ARGS...: apt-get with a private source list of bookworm's source packages, its own
# lists and cache, so the machine's apt configuration and locks are left alone.
windows_apt() {
  local sandbox=()
  # As root apt would hand the downloads to its own user, who may not enter a private folder.
  [ "$(id -u)" -ne 0 ] || sandbox=(-o APT::Sandbox::User=root)
  apt-get "${sandbox[@]}" -o Dir::Etc::sourcelist="$WINDOWS_APT_DIR/sources.list" -o Dir::Etc::sourceparts=- \
    -o Dir::State::Lists="$WINDOWS_APT_DIR/lists" -o Dir::Cache="$WINDOWS_APT_DIR/cache" "$@"
}

windows_apt_update() {
  WINDOWS_APT_DIR="$WINDOWS_CACHE_DIR/apt"
  mkdir -p "$WINDOWS_APT_DIR/lists/partial" "$WINDOWS_APT_DIR/cache/archives/partial"
  echo "deb-src $(debian_mirror) bookworm main" >"$WINDOWS_APT_DIR/sources.list"
  # Without the mirror, the lists of the last run still name the versions the cache holds.
  if ! windows_apt update -qq; then
    [ -n "$(ls -A "$WINDOWS_APT_DIR/lists" | grep -v -e '^partial$' -e '^lock$')" ] || return 1
    echo "windows.sh: the source lists could not be refreshed; those of the last run stand" >&2
  fi
}

# source_version PACKAGE: the version of bookworm's source package.
source_version() {
  windows_apt source --print-uris -qq "$1" | sed -n "s/.* $1_\(.*\)\.dsc .*/\1/p"
}

# build_library SOURCE_DIR BUILD_DIR PREFIX [CMAKE OPTIONS...]
build_library() {
  local source=$1 build=$2 prefix=$3
  shift 3
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" \
    -DBROADSIDE_WINDOWS_DEPS="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$build.log" 2>&1 &&
    cmake --build "$build" >>"$build.log" 2>&1 &&
    cmake --install "$build" --strip >>"$build.log" 2>&1 || {
    tail -n 40 "$build.log" >&2
    echo "windows.sh: building $(basename "$build") failed; the log is $build.log" >&2
    return 1
  }
}

# build_windows_deps KEY_FILE: builds every library into a fresh cache entry.
build_windows_deps() {
  local versions=$1 work
  work=$(mktemp -d "$WINDOWS_CACHE_DIR/build.XXXXXX")
  local prefix="$work/prefix"
  (
    cd "$work"
    for package in "${WINDOWS_SOURCE_PACKAGES[@]}"; do
      windows_apt source -qq "$package" >"$work/$package.fetch.log" 2>&1 || {
        cat "$work/$package.fetch.log" >&2
        exit 1
      }
    done
  ) || return 1
  local sdl freetype ttf mixer
  sdl=$(find "$work" -maxdepth 1 -type d -name 'libsdl2-2*')
  freetype=$(find "$work" -maxdepth 1 -type d -name 'freetype-*')
  ttf=$(find "$work" -maxdepth 1 -type d -name 'libsdl2-ttf-*')
  mixer=$(find "$work" -maxdepth 1 -type d -name 'libsdl2-mixer-*')
  echo "Building SDL2, FreeType, SDL2_ttf, SDL2_mixer and Google Test for Windows (once)"
  build_library "$sdl" "$work/sdl2" "$prefix" -DSDL_STATIC=OFF -DSDL_TEST=OFF &&
    build_library "$freetype" "$work/freetype" "$prefix" -DBUILD_SHARED_LIBS=ON -DFT_DISABLE_ZLIB=ON \
      -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
    build_library "$ttf" "$work/sdl2-ttf" "$prefix" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
      -DSDL2TTF_SAMPLES=OFF &&
    build_library "$mixer" "$work/sdl2-mixer" "$prefix" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
      -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
      -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF &&
    build_library /usr/src/googletest "$work/googletest" "$prefix" -DBUILD_GMOCK=ON || return 1
  # FreeType installs no licence of its own; the zip carries it with the others.
  install -D -m 644 "$freetype/docs/FTL.TXT" "$prefix/share/licenses/freetype/FTL.TXT"
  cp "$versions" "$prefix/VERSIONS"
  # Another run may have finished the same entry meanwhile: the first one in stays.
  mv -T "$prefix" "$WINDOWS_CACHE_DIR/$(basename "$versions" .versions)" 2>/dev/null || true
  rm -rf "$work"
}

# windows_deps DIR: makes DIR hold the libraries built for Windows, from the cache when it has them.
windows_deps() {
  WINDOWS_DEPS_DIR=$1
  mkdir -p "$WINDOWS_CACHE_DIR"
  windows_apt_update
  local versions key
  versions=$(mktemp "$WINDOWS_CACHE_DIR/XXXXXX.versions")
  {
    for package in "${WINDOWS_SOURCE_PACKAGES[@]}"; do
      echo "$package $(source_version "$package")"
    done
    echo "googletest $(dpkg-query -W -f='${Version}' libgtest-dev)"
    echo "compiler $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
    # A change to how they are built is a new entry too: the toolchain file, and the functions
    # that build them as bash reads them (without their comments).
    sha256sum "$WINDOWS_TOOLCHAIN" | cut -d' ' -f1
    declare -f build_library build_windows_deps | sha256sum | cut -d' ' -f1
  } >"$versions"
  key=$(sha256sum "$versions" | cut -c1-16)
  if [ -f "$WINDOWS_DEPS_DIR/VERSIONS" ] && cmp -s "$versions" "$WINDOWS_DEPS_DIR/VERSIONS"; then
    rm -f "$versions"
    return 0
  fi
  if [ ! -d "$WINDOWS_CACHE_DIR/$key" ]; then
    mv "$versions" "$WINDOWS_CACHE_DIR/$key.versions"
    build_windows_deps "$WINDOWS_CACHE_DIR/$key.versions" || return 1
    rm -f "$WINDOWS_CACHE_DIR/$key.versions"
  else
    rm -f "$versions"
  fi
  rm -rf "$WINDOWS_DEPS_DIR"
  mkdir -p "$(dirname "$WINDOWS_DEPS_DIR")"
  cp -a "$WINDOWS_CACHE_DIR/$key" "$WINDOWS_DEPS_DIR"
}
