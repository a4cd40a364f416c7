#!/usr/bin/env bash
# Measures the running game under its own Xvfb of the given screen: start to first frame, frames
# per second (counted by the present counter loaded into the game) and CPU over 10 s in the menu
# and in a battle, the X server's CPU next to the game's, resident memory, and how long the game
# takes to end after the release of Exit.
# Usage: bench/measure-running-game.sh [screen, e.g. 1920x1080x24] [build dir]
set -euo pipefail
screen=${1:-800x600x16}
build=${2:-build}
counter_library=$build/tests/tools/libpresent_counter.so
[ -f "$counter_library" ] || { echo "no $counter_library: build the tests first" >&2; exit 1; }
source "$(dirname "$0")/../scripts/xvfb.sh"

counter=$SCRATCH/presents
SCREEN=$screen LD_PRELOAD=$counter_library BROADSIDE_PRESENT_COUNTER=$counter start_game_on_xvfb "$build/broadside" "$SCRATCH/game.log"
# The game was started last thing, in the background, once the server answered.
started=$(date +%s%N)
game=$GAME_PID

presents() { if [ -s "$counter" ]; then od -An -t u8 -N 8 "$counter" | tr -d ' '; else echo 0; fi; }
# Polled as fast as the shell can (every 2 ms or so), from the game's start.
while [ "$(presents)" = 0 ]; do
  kill -0 "$game" 2>/dev/null || { echo "the game ended before its first frame:" >&2; cat "$SCRATCH/game.log" >&2; exit 1; }
  # The X image path (30-bit screens) sends frames without SDL's present, which the counter counts.
  if [ $(( ($(date +%s%N) - started) / 1000000000 )) -ge 60 ]; then
    echo "no present counted in 60 s; the game says: $(cat "$SCRATCH/game.log")" >&2
    exit 1
  fi
done
first_frame_ms=$(( ($(date +%s%N) - started) / 1000000 ))
sleep 2

# Picture point (x, y) to the screen point at the middle of the pixels that show it.
read -r width height < <(echo "$screen" | awk -F x '{print $1, $2}')
on_screen() {
  awk -v w="$width" -v h="$height" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    pw = int(800 * s + 0.5); ph = int(600 * s + 0.5)
    printf "%d %d", int((w - pw) / 2 + (x + 0.5) * pw / 800), int((h - ph) / 2 + (y + 0.5) * ph / 600)
  }'
}
point() { xdotool mousemove $(on_screen "$1" "$2"); }
click() { point "$1" "$2"; xdotool click 1; }

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Nanoseconds run by all of the process's threads, which the ticks count only by sampling.
ran() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
# fps, the game's and the X server's CPU over 10 s, from the ticks and from the run time.
measure() {
  local p0 g0 x0 r0 t0 p1 g1 x1 r1 t1
  p0=$(presents); g0=$(ticks "$game"); x0=$(ticks "$XVFB_PID"); r0=$(ran "$game"); t0=$(date +%s%N)
  sleep 10
  p1=$(presents); g1=$(ticks "$game"); x1=$(ticks "$XVFB_PID"); r1=$(ran "$game"); t1=$(date +%s%N)
  awk -v p=$((p1 - p0)) -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v r=$((r1 - r0)) -v ns=$((t1 - t0)) \
    -v hz="$(getconf CLK_TCK)" 'BEGIN {
    s = ns / 1e9
    printf "%.1f fps, game %.1f %% of one core (run time %.2f %%), X server %.1f %%", p / s, g * 100 / hz / s,
      r * 100 / ns, x * 100 / hz / s
  }'
}

echo "screen $screen: $(grep '^Presenting' "$SCRATCH/game.log" || echo 'no presenting line')"
echo "start to first frame: $first_frame_ms ms"
point 300 420
echo "menu: $(measure)"
click 550 270
sleep 1
echo "battle: $(measure)"
echo "resident memory: $(awk '/VmRSS/ {print $2, $3}' "/proc/$game/status"), peak $(awk '/VmHWM/ {print $2, $3}' "/proc/$game/status")"

click 170 175   # Menu
sleep 0.5
point 550 370   # Exit
xdotool mousedown 1
sleep 0.2
released=$(date +%s%N)
xdotool mouseup 1
wait "$game" || true
echo "release of Exit to the end of the process: $(( ($(date +%s%N) - released) / 1000000 )) ms"
GAME_PID=
