#!/usr/bin/env bash
# Installs what is missing, builds the game alone (its generator and pictures, not the tests or the
# benchmarks), and starts it.
source "$(dirname "$0")/scripts/setup.sh"
install_missing "${GAME_PACKAGES[@]}"
# A first configure leaves the tests out, whose packages play.sh does not install, and compiles
# the files in batches (a unity build, which the tests build too), which halves the first start;
# a build folder that test.sh configured keeps its settings.
if [ -f "$BUILD_DIR/CMakeCache.txt" ]; then
  configure "$BUILD_DIR"
else
  configure "$BUILD_DIR" -DBROADSIDE_TESTS=OFF -DBROADSIDE_BENCH=OFF -DCMAKE_UNITY_BUILD=ON
fi
cmake --build "$BUILD_DIR" --target broadside

# Port 101 is privileged: let the game bind it without running as root.
if as_root setcap cap_net_bind_service=+ep "$BUILD_DIR/broadside" 2>/dev/null; then
  echo "Granted the game the right to host on port 101 (cap_net_bind_service)."
else
  echo "Could not grant cap_net_bind_service: hosting on port 101 needs root." >&2
fi
exec "$BUILD_DIR/broadside"
