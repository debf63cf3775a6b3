# Sourced by the window tests that drive the game through a script on a FIFO and read its
# state lines. Expects "$work" (a private folder) and "$bin_dir"; sets app_pid (the
# caller's cleanup kills it) and window (the X id of the game's window).

fail() {
  echo "$1"
  echo "--- stderr:"
  cat "$work/err"
  exit 1
}

# Starts the game in a window with these extra options, its script on fd 3 and its output
# in "$work/out" and "$work/err".
open_game_window() {
  rm -f "$work/script"
  mkfifo "$work/script"
  state_count=0
  SDL_AUDIODRIVER=dummy "$bin_dir/memory-run" --script "$work/script" "$@" \
    >"$work/out" 2>"$work/err" &
  app_pid=$!
  exec 3>"$work/script"
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name "^Memory Run$" 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && return 0
    sleep 0.05
  done
  fail "no window appeared"
}

# Asks for a state line and waits until it has been written.
state_count=0
state() {
  state_count=$((state_count + 1))
  echo "state" >&3
  for _ in $(seq 100); do
    [[ $(grep -c '^{' "$work/out" || true) -ge $state_count ]] && break
    sleep 0.05
  done
  last_state=$(grep '^{' "$work/out" | sed -n "${state_count}p")
  [[ -n "$last_state" ]] || fail "no state line came"
}

# Asks for state lines until the lines since the call match a bash regex, for 15 s at most;
# the events of a state line are those since the one before, so all of them are searched.
wait_for() {
  local pattern=$1 what=$2 since=$state_count seen
  for _ in $(seq 75); do
    state
    seen=$(grep '^{' "$work/out" | sed -n "$((since + 1)),\$p")
    [[ "$seen" =~ $pattern ]] && return 0
    sleep 0.2
  done
  fail "$what: $last_state"
}

# Ends the script with quit and checks that the game ended with status 0.
quit_game() {
  echo "quit" >&3
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status -eq 0 ]] || fail "exit status $status"
}
