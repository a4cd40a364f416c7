#!/usr/bin/env bash
# Measures the running game under its own Xvfb: CPU over 10 s in the menu and in a battle, and
# its resident memory. Usage: bench/measure-running-game.sh [build dir]
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/../scripts/xvfb.sh"
start_game_on_xvfb "$build/broadside"
game=$GAME_PID
sleep 2
xdotool mousemove 300 420

cpu_over_10s() {
  local t0 t1
  t0=$(awk '{print $14 + $15}' "/proc/$game/stat")
  sleep 10
  t1=$(awk '{print $14 + $15}' "/proc/$game/stat")
  awk -v d=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", d * 100 / hz / 10 }'
}

echo "menu: $(cpu_over_10s) % of one core"
xdotool mousemove 550 270 click 1
sleep 1
echo "battle: $(cpu_over_10s) % of one core"
echo "resident memory: $(awk '/VmRSS/ {print $2, $3}' "/proc/$game/status"), peak $(awk '/VmHWM/ {print $2, $3}' "/proc/$game/status")"
