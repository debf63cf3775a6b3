#!/usr/bin/env bash
# The window's whole-process figures, each the median of five runs, beside its target:
# exec to first painted frame, peak memory, threads, idle CPU of the game and of the sound
# server, and the time from a quit request to the process being gone. Runs the real game
# on a private X server, with a private PulseAudio on a null sink when pulseaudio is
# installed (bench/bench_display.sh). A player's whole session at three window sizes is
# bench/session.sh's.
#
#   bench/window.sh build/release/bin
set -euo pipefail
bin="$1/memory-run"
bench_bin="$1/memory-run-bench"
runs=${RUNS:-5}
level=Game_world/scripts/main  # a board whose countdown runs from its first frame
# shellcheck source=bench/bench_display.sh
source "$(dirname "$0")/bench_display.sh"
start_display 1280x800x24
echo "window figures, median of $runs, Xvfb and $sound"

median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }

# Starts the game in the background and waits for its first frame: sets `game` (its pid).
# The time of exec goes to $work/start.$1, its stderr to $work/err.$1.
start_game() {
  local tag=$1; shift
  (
    printf '%s\n' "$(micros)" >"$work/start.$tag"
    MEMORY_RUN_REPORT_FIRST_FRAME=1 exec "$bin" --data-dir "$work/data" "$@" \
      >/dev/null 2>"$work/err.$tag"
  ) &
  game=$!
  pids+=("$game")
  wait_first_frame "$work/err.$tag"
}
first_frame_ms() {
  local at
  at=$(sed -n 's/.*first frame presented at \([0-9.]*\).*/\1/p' "$work/err.$1")
  echo "scale=1; (${at/./} - $(cat "$work/start.$1")) / 1000" | bc
}
# Sends the quit request SDL takes as the window closing (SIGTERM becomes SDL_QUIT) and
# appends the ms until the process is gone to the array named $2. Not in a $(...): only
# this shell can wait for its child.
quit_into() {
  local from=$EPOCHREALTIME to
  kill -TERM "$1"
  wait "$1" 2>/dev/null || true
  to=$EPOCHREALTIME
  from=${from/./} to=${to/./}
  local -n into=$2
  into+=("$(echo "scale=1; ($to - $from) / 1000" | bc)")
}
# CPU share of the game and of the sound server over `seconds`, as "own server" in percent.
idle_cpu() {
  local pid=$1 seconds=$2 own0 own1 srv0=0 srv1=0 from to
  own0=$(cpu_ns "$pid"); [[ -n "$server_pid" ]] && srv0=$(cpu_ns "$server_pid")
  from=$(micros)
  sleep "$seconds"
  own1=$(cpu_ns "$pid"); [[ -n "$server_pid" ]] && srv1=$(cpu_ns "$server_pid")
  to=$(micros)
  echo "$(echo "scale=3; ($own1 - $own0) / ($to - $from) / 10" | bc)" \
       "$(echo "scale=3; ($srv1 - $srv0) / ($to - $from) / 10" | bc)"
}

first=(); rss=(); threads=(); quit=(); quit_flip=(); count_own=(); count_srv=()
for run in $(seq "$runs"); do
  # Start, and quit from the first screen with nothing played.
  start_game "plain$run"
  first+=("$(first_frame_ms "plain$run")")
  sleep 0.3
  quit_into "$game" quit

  # A countdown running, then a flip sound and a quit right after it.
  start_game "flip$run" --screen "$level"
  sleep 1
  read -r own srv < <(idle_cpu "$game" 3)
  count_own+=("$own"); count_srv+=("$srv")
  # The first card's centre, in window pixels, at the default 1280x720.
  window=$(xdotool search --pid "$game" 2>/dev/null | head -n 1)
  xdotool mousemove --window "$window" 420 260 click 1
  sleep 0.15
  threads+=("$(status_field "$game" Threads)")
  rss+=("$(echo "scale=1; $(status_field "$game" VmHWM) / 1024" | bc)")
  quit_into "$game" quit_flip
done

# Game over: the boards' countdowns run out together, then nothing moves.
over=()
for run in $(seq "$runs"); do
  (MEMORY_RUN_REPORT_FIRST_FRAME=1 exec "$bin" --data-dir "$work/data" --screen "$level" \
     >/dev/null 2>"$work/err.over$run") &
  over+=($!); pids+=($!)
done
sleep 34
over_own=(); srv0=0; srv1=0
[[ -n "$server_pid" ]] && srv0=$(cpu_ns "$server_pid")
from=$(micros)
for pid in "${over[@]}"; do eval "own0_$pid=$(cpu_ns "$pid")"; done
sleep 5
to=$(micros)
for pid in "${over[@]}"; do
  kill -0 "$pid" 2>/dev/null || { echo "a game-over run ended by itself; its CPU reads as 0" >&2; }
  own0_var="own0_$pid"
  over_own+=("$(echo "scale=3; ($(cpu_ns "$pid") - ${!own0_var}) / ($to - $from) / 10" | bc)")
done
[[ -n "$server_pid" ]] && srv1=$(cpu_ns "$server_pid")
over_srv=$(echo "scale=3; ($srv1 - $srv0) / ($to - $from) / 10" | bc)
for pid in "${over[@]}"; do kill -TERM "$pid"; wait "$pid" 2>/dev/null || true; done

row() { printf '%-44s %14s   %s\n' "$1" "$2" "$3"; }
row "figure" "measured" "target"
row "exec to first painted frame" "$(median "${first[@]}") ms" "<= 50 ms"
row "peak RSS" "$(median "${rss[@]}") MiB" "<= 22 MiB"
row "threads (after a flip sound)" "$(median "${threads[@]}")" "<= 3"
row "CPU, countdown running (own + server)" "$(median "${count_own[@]}")% + $(median "${count_srv[@]}")%" "<= 0.2% + 0%"
row "CPU, game over, nothing moves (own + server)" "$(median "${over_own[@]}")% + ${over_srv}%" "<= 0.02% + 0%"
row "quit to process gone" "$(median "${quit[@]}") ms" "<= 15 ms"
row "quit just after a flip sound" "$(median "${quit_flip[@]}") ms" "<= 15 ms"
if [[ -x "$bench_bin" ]]; then
  level_ms=$("$bench_bin" --benchmark_filter="^BM_LevelFrameRasterized$" --benchmark_repetitions=$runs \
      --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"?$/ { print $4 }')
  row "level frame, 1280x720, software (CPU)" "$(printf '%.2f' "$level_ms") ms" \
    "none; $(printf '%.1f' "$(echo "$level_ms * 6" | bc)")% of a core at 60 Hz"
fi
if grep -hv 'first frame presented' "$work"/err.* | grep -q .; then
  echo "the game's stderr over all runs:"
  grep -hv 'first frame presented' "$work"/err.* | sort | uniq -c
fi
