# Sourced by the scripts that run the game under a private X server. Sourcing it makes SCRATCH, a
# directory of the script's own; on exit the game and the server it started are stopped by their
# pids and SCRATCH is removed.

SCRATCH=$(mktemp -d)
GAME_PID=
XVFB_PID=
DISPLAY_LOCK=

# stop_pid PID: ends a process this script started, and waits for it.
stop_pid() {
  [ -n "${1:-}" ] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
trap 'stop_pid "$GAME_PID"; stop_pid "$XVFB_PID"; rm -f "$DISPLAY_LOCK"; rm -rf "$SCRATCH"' EXIT

# lock_display: claims a display number in 1000 to 8999 for this script as X servers claim
# theirs, with a lock file naming this shell's pid, and sets DISPLAY_NUMBER. Xvfb -displayfd takes
# no lock of its own, and inside a network namespace it would take the machine's low numbers and
# replace their sockets.
lock_display() {
  local number staged
  staged=$(mktemp /tmp/.tX-broadside-XXXXXX)
  printf '%10d\n' "$$" > "$staged"
  chmod 444 "$staged"
  for _ in $(seq 200); do
    number=$((1000 + RANDOM % 8000))
    [ -e "/tmp/.X11-unix/X$number" ] && continue
    if ln "$staged" "/tmp/.X$number-lock" 2>/dev/null; then
      rm -f "$staged"
      DISPLAY_LOCK=/tmp/.X$number-lock
      DISPLAY_NUMBER=$number
      return 0
    fi
  done
  rm -f "$staged"
  echo "no free X display number in 1000 to 8999" >&2
  return 1
}

# start_xvfb: an Xvfb of SCREEN (800x600x16 unless set) on a display locked for it that keeps its
# screen in $SCRATCH/fb/Xvfb_screen0; exports DISPLAY. Without -noreset the server would reset
# whenever its last client leaves.
start_xvfb() {
  mkdir -p "$SCRATCH/fb"
  lock_display || return 1
  exec 3> "$SCRATCH/display"
  Xvfb ":$DISPLAY_NUMBER" -displayfd 3 -noreset -screen 0 "${SCREEN:-800x600x16}" -fbdir "$SCRATCH/fb" \
    -nolisten tcp > "$SCRATCH/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec 3>&-
  # It says its number once it takes clients; a server that ends first ends the wait.
  for _ in $(seq 600); do
    [ -s "$SCRATCH/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$SCRATCH/display" ]; then
    echo "Xvfb on :$DISPLAY_NUMBER did not start; its log:" >&2
    cat "$SCRATCH/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=:$DISPLAY_NUMBER
}

# start_game_on_xvfb BINARY [LOG [own-sound]]: start_xvfb, then the game on it with SDL's dummy
# sound; with own-sound, the game chooses its sound driver itself, as on a player's machine, where
# no sound server runs (a runtime folder of its own, empty).
start_game_on_xvfb() {
  start_xvfb || return 1
  if [ "${3:-}" = own-sound ]; then
    mkdir -m 700 "$SCRATCH/run"
    env -u SDL_AUDIODRIVER -u PULSE_SERVER -u PIPEWIRE_REMOTE -u PIPEWIRE_RUNTIME_DIR \
      XDG_RUNTIME_DIR="$SCRATCH/run" SDL_VIDEODRIVER=x11 "$1" > "${2:-/dev/null}" 2>&1 &
  else
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" > "${2:-/dev/null}" 2>&1 &
  fi
  GAME_PID=$!
}
