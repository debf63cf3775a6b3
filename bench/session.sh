#!/usr/bin/env bash
# A player's session at each window size, beside its targets: menu -> Play -> the
# countdown running -> three finds -> game over -> Retry, the real game on a private X
# server (and a private PulseAudio on a null sink when pulseaudio is installed). CPU is
# the game's plus the X server's, which does the window's share of every present; frame
# times come from the game's own probe (MEMORY_RUN_FRAME_LOG).
#
#   bench/session.sh build/release/bin [WxH ...]   (default: 1280x720 1920x1080 3840x2160)
set -euo pipefail
bin="$1/memory-run"
shift
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1280x720 1920x1080 3840x2160)
here=$(dirname "$0")
# shellcheck source=bench/bench_display.sh
source "$here/bench_display.sh"
start_display 3840x2160x24

both_ns() { echo $(($(cpu_ns "$game") + $(cpu_ns "$xvfb_pid"))); }
percent() { echo "scale=3; ($2 - $1) / ($4 - $3) / 10" | bc; }  # ns over micros, as %

# The game reads its script from us and answers `state` with one JSON line, into `reply`.
# Not from a subshell (a pipe, a $(...)): bash gives a subshell no coprocess.
send() { printf '%s\n' "$@" >&"${GAME[1]}"; }
state() {
  send state
  while read -r reply <&"${GAME[0]}"; do [[ $reply == '{'* ]] && return; done
  echo "the game ended before it answered: $(cat "$work/err.$size" 2>/dev/null)" >&2
  exit 1
}
wait_for() {  # a jq test on the state line, polled for up to 60 s
  for _ in $(seq 600); do
    state
    jq -e "$1" >/dev/null <<<"$reply" && return
    sleep 0.1
  done
  echo "timed out waiting for $1" >&2
  exit 1
}
# The peaks of the resident set, the proportional set (each shared page divided among the
# processes that map it) and the private memory (USS), in KiB, sampled every 50 ms from
# smaps_rollup while "$work/sampling" exists; written to $2 as "RSS PSS USS".
sample_memory() {
  local pid=$1 rss=0 pss=0 uss=0 key value private
  while [[ -e "$work/sampling" ]]; do
    private=0
    while read -r key value _; do
      case $key in
        Rss:) ((value > rss)) && rss=$value ;;
        Pss:) ((value > pss)) && pss=$value ;;
        Private_Clean: | Private_Dirty:) private=$((private + value)) ;;
      esac
    done <"/proc/$pid/smaps_rollup" || break
    ((private > uss)) && uss=$private
    sleep 0.05
  done
  echo "$rss $pss $uss" >"$2"
}
mib() { echo "scale=1; $1 / 1024" | bc; }
frames_logged() { wc -l <"$work/frames.$size"; }
# Percentiles of the wall time (ms) of the frame log's lines from $1 to $2.
wall_ms() {
  sed -n "$1,$2p" "$work/frames.$size" | awk '{ print $2 / 1000 }' | sort -g |
    awk -v q="$3" '{ v[NR] = $1 } END { i = int(NR * q + 0.999); if (i < 1) i = 1; print v[i] }'
}

run_size() {
  size=$1
  rm -f "$work/frames.$size"
  coproc GAME {
    MEMORY_RUN_FRAME_LOG="$work/frames.$size" MEMORY_RUN_REPORT_FIRST_FRAME=1 \
      exec "$bin" --data-dir "$work/data.$size" --size "$size" --seed 7 --script - \
      2>"$work/err.$size"
  }
  game=$GAME_PID
  pids+=("$game")
  wait_for '.screen == "Game_world/scenes/MainMenu"'
  touch "$work/sampling"
  sample_memory "$game" "$work/memory.$size" &
  local sampler=$!
  sleep 0.5
  send "release Play"
  wait_for '.level != null and ([.cards[].can_control] | all)'
  sleep 1

  local c0 t0 c1 t1
  c0=$(both_ns); t0=$(micros); sleep 3; c1=$(both_ns); t1=$(micros)
  countdown[$size]=$(percent "$c0" "$c1" "$t0" "$t1")

  # Three finds, 80 frames each: a flip, 20 frames, the other flip, the shake.
  local pairs
  state
  pairs=$(jq -r '[.cards | group_by(.face)[] | map(.index)] | .[:3][] | "\(.[0]) \(.[1])"' <<<"$reply")
  local lines=() a b
  while read -r a b; do lines+=("release card:$a" "frames 20" "release card:$b" "frames 60"); done \
    <<<"$pairs"
  local f0 f1
  f0=$(frames_logged)
  c0=$(both_ns); t0=$(micros)
  send "${lines[@]}"
  state
  c1=$(both_ns); t1=$(micros)
  f1=$(frames_logged)
  finds[$size]=$(percent "$c0" "$c1" "$t0" "$t1")
  frame_ms[$size]=$(echo "scale=2; ($c1 - $c0) / 240 / 1000000" | bc)
  p50[$size]=$(wall_ms $((f0 + 1)) "$f1" 0.5)
  p99[$size]=$(wall_ms $((f0 + 1)) "$f1" 0.99)

  wait_for '.elements.GameOver.visible'
  sleep 1
  c0=$(both_ns); t0=$(micros); sleep 3; c1=$(both_ns); t1=$(micros)
  over[$size]=$(percent "$c0" "$c1" "$t0" "$t1")
  send "release GameOver/Retry"
  wait_for '.level != null and ([.cards[].can_control] | all) and (.elements.GameOver.visible | not)'
  peak[$size]=$(echo "scale=1; $(status_field "$game" VmHWM) / 1024" | bc)
  rm "$work/sampling"
  wait "$sampler"
  local rss pss uss
  read -r rss pss uss <"$work/memory.$size"
  peak_rss[$size]=$(mib "$rss") peak_pss[$size]=$(mib "$pss") peak_uss[$size]=$(mib "$uss")

  # The screenshot's own share of the peak: the peak is reset to what is held now.
  echo 5 >"/proc/$game/clear_refs"
  local before
  before=$(status_field "$game" VmHWM)
  send "screenshot $work/shot.$size.png"
  state
  shot[$size]=$(echo "scale=1; ($(status_field "$game" VmHWM) - $before) / 1024" | bc)
  send quit
  wait "$game" 2>/dev/null || true
}

# shellcheck disable=SC2034  # read through the namerefs of each()
declare -A countdown finds frame_ms p50 p99 over peak peak_rss peak_pss peak_uss shot
for size in "${sizes[@]}"; do run_size "$size"; done

echo "a player's session, game + X server, software renderer, $sound"
row() { printf '%-40s' "$1"; shift; printf ' %12s' "$@"; printf '\n'; }
row "figure" "${sizes[@]}" "target"
each() { local -n of=$1; local out=() s; for s in "${sizes[@]}"; do out+=("${of[$s]}${2:-}"); done; echo "${out[@]}"; }
# shellcheck disable=SC2046
{
  row "countdown running (% of a core)" $(each countdown) "<=0.15/0.3"
  row "three finds, 240 frames (% of a core)" $(each finds) "<=10/25"
  row "CPU per frame during the finds (ms)" $(each frame_ms) "4K<=9x720"
  row "frame wall time, finds, p50 (ms)" $(each p50) ""
  row "frame wall time, finds, p99 (ms)" $(each p99) "4K<=12"
  row "game over, nothing moves (% of a core)" $(each over) "0"
  row "peak RSS, menu..Retry (MiB)" $(each peak) ""
  row "sampled every 50 ms, peak RSS (MiB)" $(each peak_rss) ""
  row "sampled every 50 ms, peak PSS (MiB)" $(each peak_pss) "<=12/24/80"
  row "sampled every 50 ms, peak USS (MiB)" $(each peak_uss) ""
  row "screenshot adds to the peak (MiB)" $(each shot) "4K<=8"
}
if [[ " ${sizes[*]} " == *" 1280x720 "* && " ${sizes[*]} " == *" 3840x2160 "* ]]; then
  echo "CPU per frame, 3840x2160 / 1280x720: $(echo "scale=1; ${frame_ms[3840x2160]} / ${frame_ms[1280x720]}" | bc)x (target <= 9x)"
fi
if grep -hv 'first frame presented' "$work"/err.* | grep -q .; then
  echo "the game's stderr:"
  grep -hv 'first frame presented' "$work"/err.* | sort | uniq -c
fi
