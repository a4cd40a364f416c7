#!/bin/sh
# Runs a test program in a network namespace of its own when it can (root, unshare), with its
# loopback up, so a test that hosts on port 101 owns that port: a game hosting elsewhere on the
# machine cannot break it, and it cannot break that game. BROADSIDE_OWN_NETWORK=1 tells the test.
if [ "$(id -u)" -eq 0 ] && unshare --net true 2>/dev/null; then
  exec unshare --net -- sh -c 'ip link set lo up && BROADSIDE_OWN_NETWORK=1 exec "$@"' own-network "$@"
fi
exec "$@"
