#!/usr/bin/env bash
# On demand, not in CI: plays the real game under its own Xvfb for a while (30 minutes unless
# SOAK_MINUTES says otherwise): battles started, fired at and left over and over, its resident
# memory sampled every minute, its CPU time reported at the end.
# Usage: bench/soak-running-game.sh [build dir]
set -euo pipefail
build=${1:-build}
minutes=${SOAK_MINUTES:-30}
source "$(dirname "$0")/../scripts/xvfb.sh"
start_game_on_xvfb "$build/broadside"
game=$GAME_PID
sleep 2

rss() { awk '/VmRSS/ {print $2}' "/proc/$game/status"; }
cpu_seconds() { awk -v hz="$(getconf CLK_TCK)" '{printf "%.1f", ($14 + $15) / hz}' "/proc/$game/stat"; }

start=$(date +%s)
end=$((start + minutes * 60))
next_sample=$start
battles=0
first_rss=$(rss)
echo "minute rss_kB"
while [ "$(date +%s)" -lt "$end" ]; do
  if [ "$(date +%s)" -ge "$next_sample" ]; then
    echo "$(( ($(date +%s) - start) / 60 )) $(rss)"
    next_sample=$((next_sample + 60))
  fi
  xdotool mousemove 550 270 click 1              # new game
  sleep 0.3
  for cell in $(seq 0 3 99); do                  # some shots; the computer answers misses
    xdotool mousemove $((435 + 30 * (cell % 10))) $((265 + 30 * (cell / 10))) click 1
    sleep 0.15
  done
  xdotool mousemove 380 415 click 1              # OK, if the battle is over
  xdotool mousemove 170 175 click 1              # Menu, if it is not
  sleep 0.3
  battles=$((battles + 1))
done
echo "battles: $battles, rss first $first_rss kB, last $(rss) kB, peak $(awk '/VmHWM/ {print $2}' "/proc/$game/status") kB"
echo "cpu: $(cpu_seconds) s over $minutes min"
