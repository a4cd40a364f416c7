# Cross-builds the game for 64-bit Windows in build-windows/ and packs it. Sourced after
# scripts/setup.sh: uses ROOT_DIR and configure.

source "$ROOT_DIR/scripts/windows/deps.sh"

WINDOWS_DIR="$ROOT_DIR/build-windows"
WINDOWS_BUILD_DIR="$WINDOWS_DIR/game"
WINDOWS_ZIP="$WINDOWS_DIR/broadside-windows.zip"
WINDOWS_INSTALLER="$WINDOWS_DIR/broadside-windows-setup.exe"

# windows_build [CMAKE OPTIONS...]: the libraries, the generators for this machine, then the game.
windows_build() {
  windows_deps "$WINDOWS_DIR/deps"
  # The pictures and sounds are made here, by a build of the generators for this machine.
  configure "$WINDOWS_DIR/host" -DBROADSIDE_TESTS=OFF -DBROADSIDE_BENCH=OFF -DBROADSIDE_FUZZ=OFF \
    -DCMAKE_UNITY_BUILD=ON
  cmake --build "$WINDOWS_DIR/host" --target make_assets make_icon
  configure "$WINDOWS_BUILD_DIR" -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN" \
    -DBROADSIDE_WINDOWS_DEPS="$WINDOWS_DEPS_DIR" -DBROADSIDE_HOST_TOOLS="$WINDOWS_DIR/host/BroadsideHostTools.cmake" \
    -DBROADSIDE_BENCH=OFF -DBROADSIDE_FUZZ=OFF "$@"
  cmake --build "$WINDOWS_BUILD_DIR"
}

# windows_unit_tests [CTEST OPTIONS...]: the Windows build's unit tests under Wine, whose server for
# the build's prefix is stopped after them.
windows_unit_tests() {
  local status=0
  ctest --test-dir "$WINDOWS_BUILD_DIR" --output-on-failure -L unit "$@" || status=$?
  WINEPREFIX="$WINDOWS_BUILD_DIR/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true
  return "$status"
}

# windows_package: the zip, with every file in one folder, and the installer when NSIS is there.
windows_package() {
  local stage="$WINDOWS_DIR/stage"
  rm -rf "$stage" "$WINDOWS_ZIP"
  # Every time in the zip is the package's, in the programs too (which strip stamps), and the files
  # go in a fixed order, so that two builds give the same zip.
  local epoch
  epoch=$(cmake -DCPACK_BROADSIDE_SOURCE_DIR="$ROOT_DIR" -P "$ROOT_DIR/cmake/PackageTime.cmake")
  SOURCE_DATE_EPOCH=$epoch cmake --install "$WINDOWS_BUILD_DIR" --prefix "$stage/Broadside" --strip >/dev/null
  find "$stage/Broadside" -exec touch -h -d "@$epoch" {} +
  (cd "$stage" && find Broadside | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$WINDOWS_ZIP")
  echo "Wrote $WINDOWS_ZIP ($(du -k "$WINDOWS_ZIP" | cut -f1) KiB)"
  if command -v makensis >/dev/null; then
    # The uninstaller removes exactly the files the installer laid down.
    (cd "$stage/Broadside" && find . -type f | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|' &&
      find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') \
      >"$stage/uninstall.nsh"
    SOURCE_DATE_EPOCH=$epoch makensis -V2 -DSTAGE="$stage/Broadside" -DUNINSTALL_LIST="$stage/uninstall.nsh" \
      -DOUTFILE="$WINDOWS_INSTALLER" -DICON="$WINDOWS_BUILD_DIR/packaging/windows/broadside.ico" \
      -DVERSION="$(windows_version)" "$ROOT_DIR/packaging/windows/broadside.nsi"
    echo "Wrote $WINDOWS_INSTALLER ($(du -k "$WINDOWS_INSTALLER" | cut -f1) KiB)"
  fi
}

# The game's version, as the project states it.
windows_version() {
  sed -n 's/^project(Broadside VERSION \([0-9.]*\).*/\1/p' "$ROOT_DIR/CMakeLists.txt"
}
