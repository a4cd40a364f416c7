#!/usr/bin/env bash
# Two real copies of the game play whole battles over a bad link: 50 ms +- 20 ms of delay each
# way and 1 % packet loss. Each copy runs in a network namespace of its own; the two are joined
# by bridges through vde_switch and wirefilter (the delay), and nftables drops the packets.
#
#   tests/netem/run.sh [BATTLES]    twenty battles unless told otherwise
#
# Needs root, iproute2, vde2, nftables, ping, Xvfb and xdotool, and the built netem_battles
# (BROADSIDE_NETEM_DRIVER, or build/netem_battles). Without any of them, or when the
# kernel refuses namespaces, taps or bridges, it says why and exits 77: skipped. Logs and any
# failure's screenshots stay in the current directory.
set -euo pipefail

BATTLES=${1:-20}
ROOT_DIR=$(cd "$(dirname "$0")/../.." && pwd)
DRIVER=${BROADSIDE_NETEM_DRIVER:-$ROOT_DIR/build/netem_battles}
# A packet passes two wirefilters, one beside each copy: 2 x (25 +- 10) = 50 +- 20 ms each way.
DELAY=25+10
# Each copy drops this share of what reaches it, in percent: 1 % each way.
LOSS=1
SUBNET=10.77.0
PINGS=500

skip() {
  echo "skipped: $*"
  exit 77
}

[ "$(id -u)" -eq 0 ] || skip "needs root for network namespaces, taps and bridges"
for tool in ip unshare nsenter vde_switch wirefilter nft ping Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x "$DRIVER" ] || skip "$DRIVER is not built"

# All of it runs in a network namespace of its own: the bridges and taps go with it, and the
# machine's own network is never touched.
if [ -z "${BROADSIDE_NETEM_INSIDE:-}" ]; then
  unshare --net true 2>/dev/null || skip "the kernel refuses a new network namespace"
  BROADSIDE_NETEM_INSIDE=1 exec unshare --net -- "$0" "$@"
fi

WORK=$(mktemp -d /tmp/broadside-netem.XXXXXX)
HOLDERS=()
cleanup() {
  local pid file
  for file in "$WORK"/*.pid; do
    [ -f "$file" ] && kill "$(cat "$file")" 2>/dev/null || true
  done
  for pid in "${HOLDERS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for i in 1 2; do
    ip link del "ta$i" 2>/dev/null || true
    ip link del "tb$i" 2>/dev/null || true
  done
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Runs a step of building the link; a refusal skips, naming what was refused.
need() {
  local what=$1
  shift
  "$@" >"$WORK/step.log" 2>&1 || skip "$what refused: $(cat "$WORK/step.log")"
}

# One namespace per copy, held open by a sleeping process; nsenter -t PID -n enters it.
own_net=$(readlink /proc/self/ns/net)
for i in 1 2; do
  unshare --net sleep infinity &
  HOLDERS+=($!)
done
for pid in "${HOLDERS[@]}"; do
  for _ in $(seq 100); do
    [ "$(readlink "/proc/$pid/ns/net" 2>/dev/null)" != "$own_net" ] && break
    sleep 0.01
  done
done
HOST_NET=${HOLDERS[0]}
JOINER_NET=${HOLDERS[1]}

# copy eth0 -- hv(veth) -- brh bridge -- ta(tap) = vde_switch = wirefilter = tb(tap) -- br0 bridge
# The link's daemons run before other work, so that a busy machine adds no delay of its own.
need "a bridge" ip link add br0 type bridge
ip link set lo up
ip link set br0 up
for i in 1 2; do
  net=${HOLDERS[$((i - 1))]}
  need "a veth pair into a namespace" ip link add "hv$i" type veth peer name eth0 netns "$net"
  need "a bridge" ip link add "brh$i" type bridge
  need "a tap" ip tuntap add "ta$i" mode tap
  need "a tap" ip tuntap add "tb$i" mode tap
  ip link set "hv$i" master "brh$i"
  ip link set "ta$i" master "brh$i"
  ip link set "tb$i" master br0
  for link in "hv$i" "brh$i" "ta$i" "tb$i"; do ip link set "$link" up; done
  nsenter -t "$net" -n sh -c "ip link set lo up && ip addr add $SUBNET.$i/24 dev eth0 && ip link set eth0 up"

  need "vde_switch" nice -n -10 vde_switch --daemon --hub --tap "ta$i" --sock "$WORK/switch$i" \
    --pidfile "$WORK/switch$i.pid" </dev/null
  for _ in $(seq 100); do
    [ -S "$WORK/switch$i/ctl" ] && break
    sleep 0.01
  done
  need "wirefilter" nice -n -10 wirefilter --daemon --pidfile "$WORK/wire$i.pid" -v "$WORK/switch$i:tap://tb$i" \
    -d "$DELAY" </dev/null

  # Packets at random, on the way into each copy.
  need "nftables" nsenter -t "$net" -n nft -f - <<EOF
table inet lossy {
  chain in {
    type filter hook input priority 0;
    counter
    numgen random mod 100 < $LOSS counter drop
  }
}
EOF
done
# Static neighbours: a lost ARP exchange would stall the link for seconds.
mac() { nsenter -t "$1" -n ip -br link show eth0 | awk '{print $3}'; }
nsenter -t "$HOST_NET" -n ip neigh add "$SUBNET.2" lladdr "$(mac "$JOINER_NET")" dev eth0 nud permanent
nsenter -t "$JOINER_NET" -n ip neigh add "$SUBNET.1" lladdr "$(mac "$HOST_NET")" dev eth0 nud permanent

# The link must really delay and drop.
echo "ping: $PINGS packets, one every 10 ms, from the host's namespace to the joiner's"
ping_out=$(nsenter -t "$HOST_NET" -n ping -q -c "$PINGS" -i 0.01 -W 2 "$SUBNET.2" || true)
echo "$ping_out" | tail -n 2
read -r sent received < <(echo "$ping_out" | awk '/packets transmitted/ {print $1, $4}') || true
read -r rtt_min rtt_avg rtt_max < <(echo "$ping_out" | awk -F'[/ =]+' '/^rtt/ {print $6, $7, $8}') || true
awk -v s="$sent" -v r="${received:-0}" -v lo="${rtt_min:-0}" -v avg="${rtt_avg:-0}" 'BEGIN {
  bad = 0
  if (r >= s) { print "the link dropped nothing"; bad = 1 }
  if (r < s * 0.9) { print "the link dropped more than 10 %"; bad = 1 }
  if (lo < 50) { print "round trips as short as " lo " ms: the delay is missing"; bad = 1 }
  if (avg < 80 || avg > 130) { print "round trips average " avg " ms, not about 100"; bad = 1 }
  exit bad
}' || { echo "the link is not as wanted"; exit 1; }

# The driver fails by itself within seconds of a stalled game. It is bounded only against a hang,
# so that the daemons above are always stopped here, before the outer timeout (900 s for one
# battle in the suite); a battle takes about a minute on a quiet machine.
rc=0
BROADSIDE_NETEM_HOST_NET=$HOST_NET BROADSIDE_NETEM_JOINER_NET=$JOINER_NET \
  BROADSIDE_NETEM_HOST_ADDRESS=$SUBNET.1 BROADSIDE_NETEM_BATTLES=$BATTLES \
  timeout --kill-after=10 $((240 + 600 * BATTLES)) "$DRIVER" || rc=$?

# What the loss rules did, the ping included: every packet in, then those dropped.
for side in host joiner; do
  net=$([ "$side" = host ] && echo "$HOST_NET" || echo "$JOINER_NET")
  nsenter -t "$net" -n nft list chain inet lossy in | awk -v side="$side" '
    /counter packets/ { for (i = 1; i <= NF; ++i) if ($i == "packets") n[++k] = $(i + 1) }
    END { printf "into the %s: %d packets, %d dropped (%.2f %%)\n", side, n[1], n[2], 100 * n[2] / n[1] }'
done
exit "$rc"
