#!/usr/bin/env bash
# Installs what is missing, cross-builds the game for 64-bit Windows and packs it:
# build-windows/broadside-windows.zip, and an installer beside it. The libraries it needs are built
# once from Debian's source packages and kept for later runs.
source "$(dirname "$0")/scripts/setup.sh"
install_missing "${GAME_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
source "$ROOT_DIR/scripts/windows/build.sh"
# A first configure leaves the tests out; a build folder that test.sh configured keeps its settings.
if [ -f "$WINDOWS_BUILD_DIR/CMakeCache.txt" ]; then
  windows_build
else
  windows_build -DBROADSIDE_TESTS=OFF -DCMAKE_UNITY_BUILD=ON
fi
windows_package
