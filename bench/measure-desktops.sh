#!/usr/bin/env bash
# Measures the running game on a Wayland compositor nested in an Xvfb of its own (1920x1080x24, no
# GPU), as a native Wayland client or as an X client of the compositor's XWayland, at an output
# scale of 1 or 2: the "Presenting:" line, and over 10 s in the menu and 10 s in a battle the CPU of
# the game and of the compositor with its XWayland, from the ticks in /proc.
# Usage: bench/measure-desktops.sh weston|kwin|sway native|xwayland SCALE [build dir]
set -euo pipefail
compositor=$1
mode=$2
scale=$3
build=${4:-build}
game_binary=$(realpath "$build/broadside")
source "$(dirname "$0")/../scripts/xvfb.sh"
COMPOSITOR_PID=
BUS_PID=
trap 'stop_pid "$GAME_PID"; stop_pid "$COMPOSITOR_PID"; stop_pid "$BUS_PID"; stop_pid "$XVFB_PID";
  rm -f "$DISPLAY_LOCK"; rm -rf "$SCRATCH"' EXIT

SCREEN=1920x1080x24 start_xvfb
width=$((1920 / scale))
height=$((1080 / scale))
runtime=$SCRATCH/runtime
mkdir -m 700 "$runtime"
# The X display of the compositor's XWayland, once it has one.
x_display=
as_game=()

# wait_until COMMAND...: until it succeeds, while the compositor runs.
wait_until() {
  for _ in $(seq 600); do
    "$@" 2>/dev/null && return 0
    kill -0 "$COMPOSITOR_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "$compositor did not start; its log:" >&2
  cat "$SCRATCH/compositor.log" >&2
  exit 1
}

case $compositor in
  weston)
    printf '[shell]\nbackground-color=0xff000000\npanel-position=none\nlocking=false\nanimation=none\n%s\n' \
      'close-animation=none' > "$SCRATCH/weston.ini"
    XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY= HOME=$SCRATCH weston --config="$SCRATCH/weston.ini" \
      --backend=x11-backend.so --use-pixman --width=$width --height=$height --scale="$scale" --xwayland \
      --socket=measure --idle-time=0 --log="$SCRATCH/compositor.log" > /dev/null 2>&1 &
    COMPOSITOR_PID=$!
    wait_until grep -q 'xserver listening on display' "$SCRATCH/compositor.log"
    x_display=$(grep -o 'listening on display :[0-9]*' "$SCRATCH/compositor.log" | grep -o ':[0-9]*')
    ;;
  kwin)
    # The installed binary's file capability is refused where the bounding set lacks it; a copy has none.
    cp /usr/bin/kwin_wayland "$SCRATCH/kwin_wayland"
    dbus-daemon --session --nofork --address="unix:path=$runtime/bus" > /dev/null 2>&1 &
    BUS_PID=$!
    # Started by kwin once XWayland runs, with the variables X clients need.
    printf '#!/bin/sh\necho "$DISPLAY $XAUTHORITY" > %s\n' "$SCRATCH/x-display" > "$SCRATCH/note-display"
    chmod +x "$SCRATCH/note-display"
    (cd "$SCRATCH" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY= HOME=$SCRATCH KWIN_COMPOSE=Q \
      DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus" exec ./kwin_wayland --x11-display "$DISPLAY" \
      --width $width --height $height --scale "$scale" --socket measure --xwayland "$SCRATCH/note-display" \
      > "$SCRATCH/compositor.log" 2>&1) &
    COMPOSITOR_PID=$!
    wait_until test -s "$SCRATCH/x-display"
    read -r x_display xauthority < "$SCRATCH/x-display"
    as_game=(env XAUTHORITY="$xauthority")
    ;;
  sway)
    # sway refuses root: it runs as nobody, and its XWayland takes that user's clients only.
    chmod 711 "$SCRATCH"
    chown nobody "$runtime"
    printf 'output X11-1 mode 1920x1080 scale %s\nxwayland enable\ndefault_border none\nexec sh -c %s\n' "$scale" \
      "'echo \$DISPLAY > $runtime/x-display'" > "$SCRATCH/sway.config"
    chmod 644 "$SCRATCH/sway.config"
    setpriv --reuid=65534 --regid=65534 --clear-groups env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY= \
      WAYLAND_SOCKET= HOME="$runtime" WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 \
      sway -c "$SCRATCH/sway.config" > "$SCRATCH/compositor.log" 2>&1 &
    COMPOSITOR_PID=$!
    wait_until test -S "$runtime/wayland-1"
    [ "$mode" = native ] || wait_until test -s "$runtime/x-display"
    [ -s "$runtime/x-display" ] && x_display=$(cat "$runtime/x-display")
    as_game=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    ;;
  *)
    echo "no compositor $compositor: weston, kwin or sway" >&2
    exit 1
    ;;
esac

socket=measure
[ "$compositor" = sway ] && socket=wayland-1
if [ "$mode" = native ]; then
  "${as_game[@]}" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket DISPLAY= SDL_VIDEODRIVER=wayland \
    SDL_AUDIODRIVER=dummy "$game_binary" > "$SCRATCH/game.log" 2>&1 &
else
  "${as_game[@]}" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY= DISPLAY="$x_display" SDL_VIDEODRIVER=x11 \
    SDL_AUDIODRIVER=dummy "$game_binary" > "$SCRATCH/game.log" 2>&1 &
fi
GAME_PID=$!
for _ in $(seq 200); do grep -q '^Presenting' "$SCRATCH/game.log" 2>/dev/null && break; sleep 0.1; done
# The game's process is the last of the launchers' chain.
game=$GAME_PID
while child=$(ps -o pid= --ppid "$game" | head -n 1) && [ -n "$child" ]; do game=${child// /}; done
sleep 2

# The compositor's XWayland, once it runs.
xwayland() { ps -o pid=,comm= --ppid "$COMPOSITOR_PID" | awk '$2 ~ /^Xwayland/ {print $1}'; }
ticks() { local sum=0 pid; for pid in "$@"; do sum=$((sum + $(awk '{print $14 + $15}' "/proc/$pid/stat"))); done; echo $sum; }
measure() {
  local servers g0 c0 g1 c1 t0 t1
  read -r -a servers <<< "$COMPOSITOR_PID $(xwayland)"
  g0=$(ticks "$game"); c0=$(ticks "${servers[@]}"); t0=$(date +%s%N)
  sleep 10
  g1=$(ticks "$game"); c1=$(ticks "${servers[@]}"); t1=$(date +%s%N)
  awk -v g=$((g1 - g0)) -v c=$((c1 - c0)) -v ns=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" 'BEGIN {
    s = ns / 1e9
    printf "game %.1f %% of one core, compositor and XWayland %.1f %%", g * 100 / hz / s, c * 100 / hz / s
  }'
}
# Picture point (x, y) to the screen point at the middle of the pixels that show it.
on_screen() {
  awk -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", 240 + int((x + 0.5) * 1440 / 800), int((y + 0.5) * 1080 / 600) }'
}
click() { xdotool mousemove $(on_screen "$1" "$2") sleep 0.05 click 1; }

echo "$compositor, $mode, scale $scale: $(grep '^Presenting' "$SCRATCH/game.log" || echo 'no presenting line')"
# Some compositors move their pointer by the Xvfb pointer's motions: both meet at the origin.
xdotool mousemove 1919 1079 sleep 0.05 mousemove 0 0 sleep 0.05
xdotool mousemove $(on_screen 300 420)
echo "menu: $(measure)"
click 550 270
sleep 1
xdotool mousemove $(on_screen 790 590)
echo "battle: $(measure)"
