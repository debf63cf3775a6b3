#!/usr/bin/env bash
# Plays the real game in a window on a private X server as a person would: picks hard and
# air on the menu with xdotool clicks at the buttons' real places (read from a state line),
# starts the level, turns two cards by clicking them, presses Escape, and checks that the
# pause panel came down. The window's own screenshot is kept under the build tree.
set -euo pipefail
bin_dir=$1
shot_dir="$bin_dir/../screenshots"
source "$(dirname "$0")/private_display.sh"
make_work
source "$(dirname "$0")/game_window.sh"
start_private_display
open_game_window --data-dir "$work/data"

# The centre of an element's hit area, "X Y", from the last state line's "rect".
centre_of() {
  local pattern="\"$1\":\{[^}]*\"rect\":\[([-0-9.]+),([-0-9.]+),([-0-9.]+),([-0-9.]+)\]"
  [[ "$last_state" =~ $pattern ]] || fail "no rect for $1 in: $last_state"
  awk -v x="${BASH_REMATCH[1]}" -v y="${BASH_REMATCH[2]}" -v w="${BASH_REMATCH[3]}" \
    -v h="${BASH_REMATCH[4]}" 'BEGIN { printf "%d %d", x + w / 2, y + h / 2 }'
}

click_at() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $1 click 1
  sleep 0.15
}

wait_for '"screen":"Game_world/scenes/MainMenu"' "not on the menu"
mode=$(centre_of mode)
map=$(centre_of map)
play=$(centre_of Play)
for _ in 1 2; do click_at "$mode"; done
for _ in 1 2 3 4; do click_at "$map"; done
wait_for '"map":"air".*"mode":"hard"' "the menu did not take the clicks"

click_at "$play"
wait_for '"config":"hard_air"' "hard_air did not start"  # behind the scene transition's fade

first=$(centre_of "card:0/Button")
second=$(centre_of "card:1/Button")
click_at "$first"
click_at "$second"
wait_for '"anim card:0/Animator turn_over".*"anim card:1/Animator turn_over"' \
  "the two cards did not turn over"

# The keyboard goes to the window under the pointer, which is still over the board.
xdotool key --clearmodifiers Escape
wait_for '"pause":\{[^}]*"visible":true.*"paused":true' "Escape did not bring the pause panel"

mkdir -p "$shot_dir"
echo "screenshot $shot_dir/window_pause.png" >&3
quit_window
[[ "$(head -c 4 "$shot_dir/window_pause.png" | tail -c 3)" == "PNG" ]] || fail "no screenshot"
echo "played the menu, a board and the pause panel in the window"
