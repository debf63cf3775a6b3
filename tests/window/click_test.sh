#!/usr/bin/env bash
# Starts the real program in a window on a private X server, clicks its button with
# xdotool as a person would, and reads the click's effect from a state line.
set -euo pipefail
bin_dir=$1
source "$(dirname "$0")/private_display.sh"
make_work
start_private_display
open_window "Memory Run test bed" "$bin_dir/memory-run-testbed" --data-dir "$work/data"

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
quit_window
if [[ "$state" != *'"test":{"count":1'* ]]; then
  echo "the click did not reach the button: $state"
  exit 1
fi
echo "window click reached the button"
