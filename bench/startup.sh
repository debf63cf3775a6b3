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
measure "headless start and quit" "$bin/memory-run" --headless --screen Game_world/scripts/main --script -
