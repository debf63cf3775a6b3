#!/usr/bin/env bash
# The window on a private X server: SIGTERM and SIGINT close it with status 0, the end of
# its script input without quit ends it cleanly, and a script it cannot read is an error.
set -euo pipefail
bin_dir=$1
source "$(dirname "$0")/private_display.sh"
make_work
start_private_display
export SDL_AUDIODRIVER=dummy

fail() { echo "$1"; cat "$work/err" 2>/dev/null || true; exit 1; }

for signal in TERM INT; do
  rm -f "$work/script"
  mkfifo "$work/script"
  # A script's background jobs start with SIGINT ignored; a terminal's programs do not.
  env --default-signal=INT "$bin_dir/memory-run-testbed" --script "$work/script" \
    --data-dir "$work/data" >"$work/out" 2>"$work/err" &
  app_pid=$!
  exec 3>"$work/script"
  echo "state" >&3
  for _ in $(seq 200); do grep -q '^{' "$work/out" 2>/dev/null && break; sleep 0.05; done
  grep -q '^{' "$work/out" || fail "SIG$signal: the window never answered"
  start=$(date +%s%N)
  kill -"$signal" "$app_pid"
  status=0
  wait "$app_pid" || status=$?
  took=$((($(date +%s%N) - start) / 1000000))
  app_pid=""
  exec 3>&-
  [[ $status -eq 0 ]] || fail "SIG$signal: exit status $status"
  echo "SIG$signal closed the window with status 0 in ${took} ms"
done

status=0
"$bin_dir/memory-run-testbed" --script - --data-dir "$work/data" <"$work/data" >"$work/out" \
  2>"$work/err" || status=$?
[[ $status -eq 2 ]] || fail "a folder as the script: exit status $status"
grep -q '^script:1: cannot read script$' "$work/err" || fail "a folder as the script: no message"

status=0
printf 'frames 2\nstate\n' | "$bin_dir/memory-run-testbed" --script - --data-dir "$work/data" \
  >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 0 ]] || fail "input ending without quit: exit status $status"
grep -q '^{' "$work/out" || fail "input ending without quit: no state line"
echo "script errors and the end of input end the window as they should"
