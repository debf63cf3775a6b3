# Sourced by the window tests: what each of them repeats, from its private folder to its
# program's window and the cleanup of both.

# Starts a private X server on the first free display from 90 up and waits until it
# answers. Sets xvfb_pid (the cleanup kills it) and writes the server's log into "$work".
start_private_display() {
  local display=90
  while [[ -e /tmp/.X${display}-lock || -e /tmp/.X11-unix/X${display} ]]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display"
  # No desktop session here: without a bus address libdbus leaks a buffer on its failed
  # autolaunch inside SDL's video start, which the sanitizer build would report.
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.05
  done
}

# The start every window test shares: a private folder in "$work", and on exit the program
# (app_pid) and the X server (xvfb_pid) stopped, the script's descriptor closed and the
# folder removed.
make_work() {
  work=$(mktemp -d)
  xvfb_pid=""
  app_pid=""
  trap remove_work EXIT
}
remove_work() {
  [[ -n "$app_pid" ]] && kill -KILL "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  exec 3>&- 2>/dev/null || true
  rm -rf "$work"
}

# open_window TITLE PROGRAM [ARGS...]: starts the program in a window, its script read from
# a FIFO that fd 3 writes, its output in "$work/out" and "$work/err", and waits for the
# window whose name matches TITLE. Sets app_pid and window.
open_window() {
  local title=$1
  shift
  rm -f "$work/script"
  mkfifo "$work/script"
  SDL_AUDIODRIVER=dummy "$@" --script "$work/script" >"$work/out" 2>"$work/err" &
  app_pid=$!
  exec 3>"$work/script"
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name "$title" 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && return 0
    sleep 0.05
  done
  echo "no window appeared"
  cat "$work/err"
  exit 1
}

# Ends the script with quit; the program must end with status 0.
quit_window() {
  echo "quit" >&3
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status -eq 0 ]] || { echo "exit status $status"; cat "$work/err"; exit 1; }
}
