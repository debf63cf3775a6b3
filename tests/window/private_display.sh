# Sourced by the window tests: starts a private X server on the first free display from 90
# up and waits until it answers. Sets xvfb_pid (the caller's cleanup kills it) and writes
# the server's log into "$work".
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
