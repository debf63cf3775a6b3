#!/usr/bin/env bash
# A window's start in a few languages, each the median of five runs: exec to first painted
# frame, the peak RSS, and the RSS and PSS held once the menu shows (/proc/PID/smaps_rollup:
# PSS counts a shared library's pages by how many processes share them). The real game on
# a private X server, its font lookup cached by a first start, as a player's later starts.
#
#   bench/languages.sh build/release/bin [LANGUAGE ...]   (default: en de ja)
set -euo pipefail
bin="$1/memory-run"
shift
languages=("$@")
[[ ${#languages[@]} -gt 0 ]] || languages=(en de ja)
runs=${RUNS:-5}
# shellcheck source=bench/bench_display.sh
source "$(dirname "$0")/bench_display.sh"
start_display 1280x800x24

median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
rollup_mib() { awk -v key="$2:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$1/smaps_rollup"; }

# One start in `language`: sets first_ms, hwm, rss and pss.
start_once() {
  local language=$1 tag=$2 from at game
  from=$(micros)
  # C.UTF-8 is built into glibc: the language comes through LANGUAGE whatever is installed.
  LC_ALL=C.UTF-8 LANGUAGE="$language" MEMORY_RUN_REPORT_FIRST_FRAME=1 \
    "$bin" --data-dir "$work/data" >/dev/null 2>"$work/err.$tag" &
  game=$!
  pids+=("$game")
  wait_first_frame "$work/err.$tag"
  sleep 0.3
  at=$(sed -n 's/.*first frame presented at \([0-9.]*\).*/\1/p' "$work/err.$tag")
  first_ms=$(echo "scale=1; (${at/./} - $from) / 1000" | bc)
  hwm=$(echo "scale=1; $(status_field "$game" VmHWM) / 1024" | bc)
  rss=$(rollup_mib "$game" Rss)
  pss=$(rollup_mib "$game" Pss)
  kill -TERM "$game"
  wait "$game" 2>/dev/null || true
}

echo "a start in each language, median of $runs, Xvfb, software renderer"
printf '%-10s %14s %12s %12s %12s\n' language "first frame" "peak RSS" "RSS" "PSS"
for language in "${languages[@]}"; do
  start_once "$language" "warm.$language"  # leaves the font lookup cached
  firsts=(); hwms=(); rsss=(); psss=()
  for run in $(seq "$runs"); do
    start_once "$language" "$language.$run"
    firsts+=("$first_ms"); hwms+=("$hwm"); rsss+=("$rss"); psss+=("$pss")
  done
  printf '%-10s %11s ms %8s MiB %8s MiB %8s MiB\n' "$language" "$(median "${firsts[@]}")" \
    "$(median "${hwms[@]}")" "$(median "${rsss[@]}")" "$(median "${psss[@]}")"
done
if grep -hv 'first frame presented' "$work"/err.* | grep -q .; then
  echo "the game's stderr over all runs:"
  grep -hv 'first frame presented' "$work"/err.* | sort | uniq -c
fi
