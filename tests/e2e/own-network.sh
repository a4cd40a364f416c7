#!/bin/sh
# Runs a test program in a network namespace of its own when it can (root, unshare), with its
# loopback up, so a test that hosts on port 101 owns that port: a game hosting elsewhere on the
# machine cannot break it, and it cannot break that game. BROADSIDE_OWN_NETWORK=1 tells the test.
# The tests' X servers take display numbers locked machine-wide (/tmp/.X<N>-lock stays shared);
# private X socket and keymap folders keep any server there that picks its own number (it sees
# none of the machine's) from replacing the machine's sockets or compiling over its keymap files,
# and keep servers outside that take no lock off the tests' sockets.
if [ "$(id -u)" -eq 0 ] && unshare --net --mount true 2>/dev/null; then
  mkdir -p /tmp/.X11-unix /var/lib/xkb
  exec unshare --net --mount -- sh -c '
    ip link set lo up &&
      mount -t tmpfs -o mode=1777 own-x11 /tmp/.X11-unix &&
      mount -t tmpfs -o mode=755 own-xkb /var/lib/xkb &&
      BROADSIDE_OWN_NETWORK=1 exec "$@"' own-network "$@"
fi
exec "$@"
