#!/usr/bin/env bash
# Plays the real game in a window on a private X server with one of SDL's virtual game
# controllers, plugged in while the game runs: the script's pad commands set its buttons,
# and SDL's controller layer brings them back as a real pad's. From the menu with A, a board
# played to a find with the d-pad and A, the pause panel opened with Start and closed with
# B, and the pad pulled out, which pauses the board. A mapping file that is a FIFO is
# skipped with one line, not waited on.
set -euo pipefail
bin_dir=$1
source "$(dirname "$0")/private_display.sh"
make_work
source "$(dirname "$0")/game_window.sh"
start_private_display
open_game_window --data-dir "$work/data" --seed 7

pad() { echo "pad $1" >&3; }
# Moves the ring with the d-pad, a card at a time: COLUMNS (negative: left), then ROWS.
steer() {
  local columns=$1 rows=$2 i
  for ((i = 0; i < ${columns#-}; i++)); do pad "$([[ $columns -lt 0 ]] && echo left || echo right)"; done
  for ((i = 0; i < ${rows#-}; i++)); do pad "$([[ $rows -lt 0 ]] && echo up || echo down)"; done
}

wait_for '"screen":"Game_world/scenes/MainMenu"' "not on the menu"
pad connect
pad a  # the first press shows the ring on Play
wait_for '"screen":"Game_world/scenes/MainMenu"' "the first press left the menu"
pad a
wait_for '"config":"easy_forest"' "A on Play did not start easy_forest"

# The faces of the eight cards in index order (upper row first), and a pair among them.
mapfile -t faces < <(grep -oE '"face":"[^"]*"' <<<"$last_state")
[[ ${#faces[@]} -eq 8 ]] || fail "not eight cards: $last_state"
first=""
second=""
for ((i = 0; i < 8; i++)); do
  for ((j = i + 1; j < 8; j++)); do
    if [[ -z "$second" && "${faces[i]}" == "${faces[j]}" ]]; then first=$i second=$j; fi
  done
done
[[ -n "$second" ]] || fail "no pair among the faces: ${faces[*]}"

# The ring is on card 0 as the board starts; four cards a row.
steer $((first % 4)) $((first / 4))
pad a
echo "frames 20" >&3
steer $((second % 4 - first % 4)) $((second / 4 - first / 4))
pad a
wait_for '"signal HIT"' "cards $first and $second did not make a find"

pad start
wait_for '"pause":\{[^}]*"visible":true.*"paused":true' "Start did not bring the pause panel"
echo "frames 60" >&3
pad b
wait_for '"paused":false' "B did not close the pause panel"
pad disconnect
wait_for '"pause":\{[^}]*"visible":true.*"paused":true' "unplugging the pad did not pause"

quit_window
[[ ! -s "$work/err" ]] || fail "the game complained"

mkfifo "$work/mappings"
export SDL_GAMECONTROLLERCONFIG_FILE="$work/mappings"
open_game_window --data-dir "$work/data" --seed 7
wait_for '"screen":"Game_world/scenes/MainMenu"' "not on the menu"
pad connect
pad a
pad a
wait_for '"config":"easy_forest"' "with a FIFO of mappings, the pad did not start easy_forest"
quit_window
[[ $(wc -l <"$work/err") -eq 1 && $(cat "$work/err") == *"'$work/mappings' is a FIFO"* ]] ||
  fail "the FIFO of mappings was not told in one line"
echo "played the menu, a find, the pause and an unplugged pad with a virtual controller," \
  "and skipped a FIFO of mappings"
