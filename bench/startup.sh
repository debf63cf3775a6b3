#!/usr/bin/env bash
# Whole-process figures for the headless game: how long it takes to start and quit, and
# its peak memory. The window's figures are bench/window.sh's.
set -euo pipefail
bin=${1:-build/release/bin}
runs=20
measure() {
  local label=$1; shift
  local start end
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do echo quit | "$@" >/dev/null 2>&1; done
  end=$(date +%s%N)
  local rss
  rss=$(echo quit | /usr/bin/env time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1)
  printf '%-28s %6.1f ms per start, peak %s KiB\n' "$label" "$(( (end - start) / runs ))e-6" "$rss"
}
# What a started game holds while it waits on its script: all it maps (Rss) and its own
# share of what other processes map too (Pss), from /proc/PID/smaps_rollup.
resident() {
  local label=$1; shift
  local work fifo pid
  work=$(mktemp -d)
  fifo=$work/script
  mkfifo "$fifo"
  "$@" --script "$fifo" >/dev/null 2>&1 &
  pid=$!
  exec 3>"$fifo"
  echo "frames 2" >&3
  sleep 0.5
  printf '%-28s %s\n' "$label" "$(awk '/^(Rss|Pss):/ {printf "%s %s KiB  ", $1, $2}' \
    "/proc/$pid/smaps_rollup")"
  echo quit >&3
  exec 3>&-
  wait "$pid" || true
  rm -rf "$work"
}
game=("$bin/memory-run" --headless --screen Game_world/scripts/main)
measure "headless start and quit" "${game[@]}" --script -
# The session's language, whether or not its locale is installed here.
for lang in de_DE ja_JP; do
  session=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$lang.UTF-8)
  measure "  the same in $lang" "${session[@]}" "${game[@]}" --script -
done
resident "started, waiting" "${game[@]}"
for lang in de_DE ja_JP; do
  resident "  the same in $lang" env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$lang.UTF-8 \
    "${game[@]}"
done
