#!/usr/bin/env bash
# The window comes back as it was left, on a private X server of 1280x800: a size saved in
# settings.json opens the window at it, --size wins over it, a damaged file gives the
# defaults and one line on stderr, a size too big for the display shrinks to it, and a
# window resized while the game runs, or filling the screen, is saved at quit.
set -euo pipefail
bin_dir=$1
source "$(dirname "$0")/private_display.sh"
make_work
source "$(dirname "$0")/game_window.sh"
start_private_display
mkdir -p "$work/data"
settings=$work/data/settings.json

saved() {
  printf '{"width": %d, "height": %d, "maximised": false, "fullscreen": false}\n' "$1" "$2" \
    >"$settings"
}
# Opens the game with these options, reads its viewport, and quits it.
viewport_with() {
  open_game_window --data-dir "$work/data" "$@"
  wait_for '"viewport":\[[0-9.]+,[0-9.]+\]' "no viewport"
  [[ "$last_state" =~ \"viewport\":\[([0-9]+)(\.0)?,([0-9]+)(\.0)?\] ]] || fail "no viewport"
  viewport="${BASH_REMATCH[1]}x${BASH_REMATCH[3]}"
  quit_window
}

saved 900 600
viewport_with
[[ $viewport == 900x600 ]] || fail "the saved 900x600 opened at $viewport"
viewport_with --size 800x500
[[ $viewport == 800x500 ]] || fail "--size 800x500 opened at $viewport"

echo '{"width": 900, "height": ' >"$settings"
viewport_with
[[ $viewport == 1280x720 ]] || fail "a damaged file opened at $viewport, not the defaults"
[[ $(wc -l <"$work/err") -eq 1 && $(cat "$work/err") == *settings.json* ]] ||
  fail "a damaged file did not give one line naming it"

saved 5000 4000
viewport_with
width=${viewport%x*}
height=${viewport#*x}
((width <= 1280 && height <= 800)) || fail "5000x4000 opened at $viewport on a 1280x800 display"

saved 900 600
open_game_window --data-dir "$work/data"
wait_for '"viewport":\[900' "the saved size did not open"
xdotool windowsize "$window" 1000 650
wait_for '"viewport":\[1000(\.0)?,650' "the window did not take the new size"
quit_window
grep -q '"width": 1000' "$settings" && grep -q '"height": 650' "$settings" ||
  fail "the new size was not saved: $(cat "$settings")"

open_game_window --data-dir "$work/data"
echo "key F11" >&3
wait_for '"viewport":\[1280(\.0)?,800' "F11 did not fill the screen"
quit_window
grep -q '"fullscreen": true' "$settings" && grep -q '"width": 1000' "$settings" ||
  fail "filling the screen was not saved, or lost the size to come back to: $(cat "$settings")"
viewport_with
[[ $viewport == 1280x800 ]] || fail "the next start did not fill the screen: $viewport"
echo "the window opened as saved, as --size asked, at the defaults and fitted, and kept its" \
  "size and its fullscreen"
