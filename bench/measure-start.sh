#!/usr/bin/env bash
# Measures how fast builds of the game start, in turns, each start on a fresh Xvfb of its own, so
# that the machine's load falls on every build alike: start to a visible window (polled with
# `xdotool search --onlyvisible`), start to the first present (the present counter loaded into the
# game) and the resident memory a second after the window showed. Prints one line per start and
# then the medians per build.
# Usage: bench/measure-start.sh RUNS COUNTER_LIBRARY BINARY... (SCREEN: 1024x768x24 unless set)
set -euo pipefail
runs=$1
counter_library=$2
shift 2
[ $# -gt 0 ] || { echo "usage: $0 RUNS COUNTER_LIBRARY BINARY..." >&2; exit 2; }
[ -f "$counter_library" ] || { echo "no $counter_library: build the tests first" >&2; exit 1; }
export SCREEN=${SCREEN:-1024x768x24}
here=$(dirname "$0")

# One start of BINARY: "visible MS RSS_KB" or "present MS".
start_once() (
  source "$here/../scripts/xvfb.sh"
  if [ "$2" = visible ]; then
    start_game_on_xvfb "$1" "$SCRATCH/game.log"
    # start_game_on_xvfb starts the game last thing, in the background.
    started=$(date +%s%N)
    until xdotool search --onlyvisible --name . > /dev/null 2>&1; do
      kill -0 "$GAME_PID" 2>/dev/null || { echo "the game ended before its window showed:" >&2; cat "$SCRATCH/game.log" >&2; exit 1; }
    done
    shown=$(date +%s%N)
    sleep 1
    echo "visible $(( (shown - started) / 1000000 )) $(awk '/VmRSS/ {print $2}' "/proc/$GAME_PID/status")"
  else
    counter=$SCRATCH/presents
    LD_PRELOAD=$counter_library BROADSIDE_PRESENT_COUNTER=$counter start_game_on_xvfb "$1" "$SCRATCH/game.log"
    started=$(date +%s%N)
    until [ -s "$counter" ] && [ "$(od -An -t u8 -N 8 "$counter" | tr -d ' ')" != 0 ]; do
      kill -0 "$GAME_PID" 2>/dev/null || { echo "the game ended before its first frame:" >&2; cat "$SCRATCH/game.log" >&2; exit 1; }
    done
    echo "present $(( ($(date +%s%N) - started) / 1000000 ))"
  fi
)

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

results=$(mktemp)
trap 'rm -f "$results"' EXIT
echo "screen $SCREEN, load $(cut -d ' ' -f 1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
  for kind in visible present; do
    for binary in "$@"; do
      line=$(start_once "$binary" "$kind")
      echo "$run $binary $line"
      echo "$binary $line" >> "$results"
    done
  done
done
for binary in "$@"; do
  echo "$binary: median start to a visible window $(awk -v b="$binary" '$1 == b && $2 == "visible" {print $3}' "$results" | median) ms," \
    "to the first present $(awk -v b="$binary" '$1 == b && $2 == "present" {print $3}' "$results" | median) ms," \
    "resident memory $(awk -v b="$binary" '$1 == b && $2 == "visible" {print $4}' "$results" | median) kB"
done
echo "load $(cut -d ' ' -f 1-3 /proc/loadavg)"
