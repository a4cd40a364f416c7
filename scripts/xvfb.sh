# Sourced by the scripts that run the game under a private X server. Sourcing it makes SCRATCH, a
# directory of the script's own; on exit the game and the server it started are stopped by their
# pids and SCRATCH is removed.

SCRATCH=$(mktemp -d)
GAME_PID=
XVFB_PID=

# stop_pid PID: ends a process this script started, and waits for it.
stop_pid() {
  [ -n "${1:-}" ] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
trap 'stop_pid "$GAME_PID"; stop_pid "$XVFB_PID"; rm -rf "$SCRATCH"' EXIT

# start_game_on_xvfb BINARY [LOG [own-sound]]: an Xvfb of SCREEN (800x600x16 unless set) that picks
# a free display number itself and keeps its screen in $SCRATCH/fb/Xvfb_screen0, then the game on it
# with SDL's dummy sound; with own-sound, the game chooses its sound driver itself, as on a player's
# machine, where no sound server runs (a runtime folder of its own, empty).
start_game_on_xvfb() {
  mkdir -p "$SCRATCH/fb"
  exec 3> "$SCRATCH/display"
  Xvfb -displayfd 3 -screen 0 "${SCREEN:-800x600x16}" -fbdir "$SCRATCH/fb" -nolisten tcp 2>/dev/null &
  XVFB_PID=$!
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$SCRATCH/display" ] && break
    sleep 0.1
  done
  [ -s "$SCRATCH/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(head -n1 "$SCRATCH/display")
  if [ "${3:-}" = own-sound ]; then
    mkdir -m 700 "$SCRATCH/run"
    env -u SDL_AUDIODRIVER -u PULSE_SERVER -u PIPEWIRE_REMOTE -u PIPEWIRE_RUNTIME_DIR \
      XDG_RUNTIME_DIR="$SCRATCH/run" SDL_VIDEODRIVER=x11 "$1" > "${2:-/dev/null}" 2>&1 &
  else
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" > "${2:-/dev/null}" 2>&1 &
  fi
  GAME_PID=$!
}
