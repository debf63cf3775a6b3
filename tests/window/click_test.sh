#!/usr/bin/env bash
# Starts the real program in a window on a private X server, clicks its button with
# xdotool as a person would, and reads the click's effect from a state line.
set -euo pipefail
bin_dir=$1
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  exec 3>&- 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/private_display.sh"
start_private_display

mkfifo "$work/script"
SDL_AUDIODRIVER=dummy "$bin_dir/memory-run-testbed" --script "$work/script" --data-dir "$work/data" \
  >"$work/out" 2>"$work/err" &
app_pid=$!
exec 3>"$work/script"

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "Memory Run test bed" 2>/dev/null | head -n 1 || true)
  [[ -n "$window" ]] && break
  sleep 0.05
done
[[ -n "$window" ]] || { echo "no window appeared"; cat "$work/err"; exit 1; }

# Asks for a state line and prints it once it has arrived.
read_state() {
  local before
  before=$(grep -c '^{' "$work/out" || true)
  echo "state" >&3
  for _ in $(seq 250); do
    if [[ $(grep -c '^{' "$work/out" || true) -gt $before ]]; then
      grep '^{' "$work/out" | tail -n 1
      return 0
    fi
    sleep 0.02
  done
  echo "no state line came" >&2
  cat "$work/err" >&2
  return 1
}

read_state >/dev/null  # the loop is up and drawing
# The test bed's Hello button spans x 520..760, y 300..390 in window pixels.
xdotool mousemove --window "$window" 640 345 click 1
state=""
for _ in $(seq 100); do
  state=$(read_state)
  [[ "$state" == *'"test":{"count":1'* ]] && break
done
echo "quit" >&3
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || { echo "exit status $status"; cat "$work/err"; exit 1; }
if [[ "$state" != *'"test":{"count":1'* ]]; then
  echo "the click did not reach the button: $state"
  exit 1
fi
echo "window click reached the button"
