#!/usr/bin/env bash
# Measures the running game under its own Xvfb: CPU over 10 s in the menu and in a battle, the
# frame rate it shows, and its resident memory. Usage: bench/measure-running-game.sh [build dir]
set -euo pipefail
build=${1:-build}
fb=$(mktemp -d)
exec 3> >(cat > "$fb/display")
Xvfb -displayfd 3 -screen 0 800x600x16 -fbdir "$fb" -nolisten tcp 2>/dev/null &
xvfb=$!
game=
stop() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$fb"
}
trap stop EXIT
for _ in $(seq 50); do [ -s "$fb/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$fb/display")
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/broadside" &
game=$!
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
