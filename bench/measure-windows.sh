#!/usr/bin/env bash
# Measures the Windows copy under Wine beside the Linux copy, in turns, each start on a fresh Xvfb
# of its own (SCREEN, 1920x1080x24 unless set): start to the first frame on the screen (the screen
# file polled until it is no longer black), then the CPU of the game (and of its wineserver) over
# ten seconds in the menu and ten seconds in a battle against the computer. Each Windows start has
# a Wine prefix of its own, copied from the Windows build's, and its own wineserver, which it starts.
# Usage: bench/measure-windows.sh RUNS LINUX_BINARY WINDOWS_BUILD_DIR
set -euo pipefail
runs=$1
linux_binary=$2
windows_dir=$(cd "$3" && pwd)
export SCREEN=${SCREEN:-1920x1080x24}
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$windows_dir/wine/system.reg" ] || { echo "no Wine prefix in $windows_dir: run the Windows tests first" >&2; exit 1; }

# Seconds of CPU a process has used: utime and stime from /proc/PID/stat.
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{print ($14 + $15) / hz}' "/proc/$1/stat" 2>/dev/null || echo 0
}

# The wineserver of the prefix, once running.
wineserver_of() {
  local pid
  for pid in $(pgrep -x wineserver64 || true) $(pgrep -x wineserver || true); do
    if tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$1"; then echo "$pid"; return; fi
  done
}

# Whether the screen file shows anything but black: its pixels follow the header and colour map.
screen_drawn() {
  local file=$1 header colours
  [ -s "$file" ] || return 1
  header=$(od -An -tu4 --endian=big -j 0 -N 4 "$file" | tr -d ' ')
  colours=$(od -An -tu4 --endian=big -j 76 -N 4 "$file" | tr -d ' ')
  [ "$(tail -c +$((header + colours * 12 + 1)) "$file" | tr -d '\000' | head -c 1 | wc -c)" = 1 ]
}

# One start of a copy: "first_frame_ms menu_cpu_% battle_cpu_% menu_server_% battle_server_%".
measure_once() (
  source "$here/../scripts/xvfb.sh"
  local copy=$1 prefix=""
  if [ "$copy" = windows ]; then
    prefix=$SCRATCH/wine
    cp -al "$windows_dir/wine" "$prefix"
    find "$prefix" -name '*.reg' -exec sh -c 'cp "$1" "$1.own" && mv "$1.own" "$1"' _ {} \;
    # SDL's only video driver on Windows is its own; the one start_game_on_xvfb names is Linux's.
    printf '#!/bin/sh\nexec env -u SDL_VIDEODRIVER WINEPREFIX=%s %s %s\n' "$prefix" \
      "$here/../tests/windows/wine-run.sh" "$windows_dir/broadside.exe" > "$SCRATCH/windows-copy"
    chmod +x "$SCRATCH/windows-copy"
    binary=$SCRATCH/windows-copy
  else
    binary=$linux_binary
  fi
  start_game_on_xvfb "$binary" "$SCRATCH/game.log"
  # start_game_on_xvfb starts the game last thing, in the background, once the server takes clients.
  started=$(date +%s%N)
  until screen_drawn "$SCRATCH/fb/Xvfb_screen0"; do
    kill -0 "$GAME_PID" 2>/dev/null || { echo "the game ended before its first frame:" >&2; cat "$SCRATCH/game.log" >&2; exit 1; }
    sleep 0.01
  done
  first=$(( ($(date +%s%N) - started) / 1000000 ))
  server=""
  [ -z "$prefix" ] || server=$(wineserver_of "$prefix")
  sample() {
    local game0 server0 game1 server1
    game0=$(cpu_seconds "$GAME_PID"); server0=$(cpu_seconds "${server:-0}")
    sleep 10
    game1=$(cpu_seconds "$GAME_PID"); server1=$(cpu_seconds "${server:-0}")
    echo "$(awk -v a="$game0" -v b="$game1" 'BEGIN {printf "%.1f", (b - a) * 10}')" \
      "$(awk -v a="$server0" -v b="$server1" 'BEGIN {printf "%.1f", (b - a) * 10}')"
  }
  sleep 2
  read -r menu menu_server < <(sample)
  # New game, at picture point (550, 270) of a picture scaled to the screen's height and centred.
  read -r width height _ < <(echo "$SCREEN" | tr 'x' ' ')
  x=$(( (width - height * 4 / 3) / 2 + 550 * height / 600 )); y=$(( 270 * height / 600 ))
  cp "$SCRATCH/fb/Xvfb_screen0" "$SCRATCH/menu.xwd"
  xdotool mousemove "$x" "$y" sleep 0.3 mousemove $((x + 1)) "$y" sleep 0.3 click 1
  sleep 2
  # The battle screen differs from the menu all over; the same screen means no battle began.
  if [ "$(cmp -l "$SCRATCH/menu.xwd" "$SCRATCH/fb/Xvfb_screen0" 2>/dev/null | wc -l)" -lt 100000 ]; then
    echo "no battle started on the $copy copy" >&2
    exit 1
  fi
  read -r battle battle_server < <(sample)
  [ -z "$prefix" ] || { stop_pid "$GAME_PID"; GAME_PID=; WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true; }
  echo "$first $menu $battle ${menu_server:-0} ${battle_server:-0}"
)

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

results=$(mktemp)
trap 'rm -f "$results"' EXIT
echo "screen $SCREEN, load $(cut -d ' ' -f 1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
  for copy in linux windows; do
    line=$(measure_once "$copy")
    echo "$run $copy: first frame ms, CPU % of a core in the menu, in a battle, wineserver's in each: $line"
    echo "$copy $line" >> "$results"
  done
done
for copy in linux windows; do
  col() { awk -v c="$copy" -v f="$1" '$1 == c {print $f}' "$results" | median; }
  echo "$copy: median first frame $(col 2) ms; CPU in the menu $(col 3) %, in a battle $(col 4) %" \
    "$([ "$copy" = windows ] && echo "(wineserver $(col 5) % and $(col 6) %)")"
done
echo "load $(cut -d ' ' -f 1-3 /proc/loadavg)"
