#!/usr/bin/env bash
# Whole-process figures: how long the game takes to start and quit headless, its peak
# memory, and (when Xvfb is there) the same for the window on a private X server.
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
if command -v Xvfb >/dev/null; then
  display=:77
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  sleep 0.5
  DISPLAY=$display SDL_AUDIODRIVER=dummy measure "window start and quit" "$bin/memory-run" --screen Game_world/scripts/main --script -
fi
