# Sourced by the window benchmarks: a private X server and, when pulseaudio is installed,
# a private PulseAudio on a null sink, so the sound server's share is counted as a desktop
# would pay it. Sets `work` (a scratch folder, removed at exit), `pids` (killed at exit),
# `xvfb_pid`, `server_pid` (empty without a sound server) and `sound` (a description);
# gives micros, cpu_ns PID and status_field PID KEY.
#
#   source bench/bench_display.sh; start_display 1280x800x24
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

micros() { local t=$EPOCHREALTIME; echo "${t/./}"; }  # forks when used as $(micros)
# CPU time of every live thread of a process, in nanoseconds.
cpu_ns() {
  local total=0 task run
  for task in /proc/"$1"/task/*/schedstat; do
    read -r run _ <"$task" 2>/dev/null || continue
    total=$((total + run))
  done
  echo "$total"
}
# Waits (at most 5 s) until the game's stderr in FILE says its first frame was presented.
wait_first_frame() {
  for _ in $(seq 500); do
    grep -q 'first frame presented' "$1" 2>/dev/null && return
    sleep 0.01
  done
}
status_field() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

start_display() {
  # A display number no one else uses: the first free one from 120 up.
  local display=120
  while [[ -e /tmp/.X${display}-lock || -e /tmp/.X11-unix/X${display} ]]; do
    display=$((display + 1))
  done
  # -noreset: an X server resets itself when its last client leaves, and a client that
  # connects in the next ~40 ms waits for that. A desktop always has clients (its window
  # manager, its panel), so without this each start here would also time Xvfb's reset.
  Xvfb ":$display" -screen 0 "$1" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  export DISPLAY=":$display"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
  # The first run caches the font's path here, as a player's first start would.
  export XDG_CACHE_HOME="$work/cache"
  for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done

  server_pid=""
  if command -v pulseaudio >/dev/null; then
    mkdir -m 700 "$work/run"
    XDG_RUNTIME_DIR="$work/run" HOME="$work" pulseaudio --daemonize=no -n --exit-idle-time=-1 \
      --use-pid-file=no -L module-null-sink \
      -L "module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
      >"$work/pulse.log" 2>&1 &
    server_pid=$!
    pids+=("$server_pid")
    export PULSE_SERVER="unix:$work/pulse.sock"
    for _ in $(seq 100); do [[ -S "$work/pulse.sock" ]] && break; sleep 0.05; done
    sound="PulseAudio null sink"
  else
    sound="no sound server (install pulseaudio to count its share)"
  fi
}
