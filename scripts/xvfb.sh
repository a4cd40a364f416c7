# Sourced by the scripts that run the game under a private X server.
# start_xvfb DIR: starts an 800x600 16-bit Xvfb that keeps its screen in DIR/Xvfb_screen0, picks a
# free display number itself, exports DISPLAY and leaves the server's pid in XVFB_PID.
start_xvfb() {
  local dir=$1
  mkdir -p "$dir"
  exec 3> "$dir/display"
  Xvfb -displayfd 3 -screen 0 800x600x16 -fbdir "$dir" -nolisten tcp 2>/dev/null &
  XVFB_PID=$!
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  [ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(head -n1 "$dir/display")
}

# stop_pid PID: ends a process this script started, and waits for it.
stop_pid() {
  [ -n "${1:-}" ] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
