# Sourced by the window tests that drive the game through a script on a FIFO and read its
# state lines, after private_display.sh. Expects "$work" (make_work) and "$bin_dir"; sets
# app_pid (the cleanup kills it) and window (the X id of the game's window).

fail() {
  echo "$1"
  echo "--- stderr:"
  cat "$work/err"
  exit 1
}

# Starts the game in a window with these extra options, its script on fd 3 and its output
# in "$work/out" and "$work/err".
open_game_window() {
  state_count=0
  open_window "^Memory Run$" "$bin_dir/memory-run" "$@"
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
  # No line at all is told below, not ended by pipefail without a word.
  last_state=$(grep '^{' "$work/out" | sed -n "${state_count}p" || true)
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

# Waits until the layout (the state line's viewport) is the size the X server gives the
# window; WHAT names the moment in the message.
wait_for_real_size() {
  local what=$1 geometry=""
  for _ in $(seq 50); do
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')
    state
    [[ "$last_state" =~ \"viewport\":\[${geometry%x*}(\.0)?,${geometry#*x}(\.0)?\] ]] && return 0
    sleep 0.1
  done
  fail "$what: the layout is not the window's real size $geometry: $last_state"
}
