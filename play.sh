#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
source "$(dirname "$0")/scripts/setup.sh"
install_missing
build "$BUILD_DIR"

# Port 101 is privileged: let the game bind it without running as root.
if as_root setcap cap_net_bind_service=+ep "$BUILD_DIR/broadside" 2>/dev/null; then
  echo "Granted the game the right to host on port 101 (cap_net_bind_service)."
else
  echo "Could not grant cap_net_bind_service: hosting on port 101 needs root." >&2
fi
exec "$BUILD_DIR/broadside"
