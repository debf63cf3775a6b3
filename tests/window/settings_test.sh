#!/usr/bin/env bash
# The window comes back as it was left, on a private X server of 1280x800: a size saved in
# settings.json opens the window at it, --size wins over it, a damaged file gives the
# defaults and one line on stderr, a size too big for the display shrinks to it, and a
# window resized while the game runs, or filling the screen, is saved at quit. The server
# has no window manager: nothing holds the window to its minimum size, and nothing carries
# out a fullscreen request; the game lays out to the size the window really has, and
# saves only a size it had and would open at again.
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

# Presses F11 and lets the window's answer arrive.
press_f11() {
  echo "key F11" >&3
  echo "frames 10" >&3
}
saved_is() {
  local width=$1 height=$2 fullscreen=$3
  grep -qE "\"width\": $width,?$" "$settings" && grep -qE "\"height\": $height,?$" "$settings" &&
    grep -qE "\"fullscreen\": $fullscreen,?$" "$settings"
}

saved 900 600
open_game_window --data-dir "$work/data"
wait_for '"viewport":\[900' "the saved size did not open"
xprop -id "$window" WM_NORMAL_HINTS | grep -q "minimum size: 320 by 240" ||
  fail "the window has no minimum size of 320x240: $(xprop -id "$window" WM_NORMAL_HINTS)"
xdotool windowsize "$window" 1000 650
wait_for '"viewport":\[1000(\.0)?,650' "the window did not take the new size"
for size in 1x1 200x100 319x650 1000x239; do
  xdotool windowsize "$window" "${size%x*}" "${size#*x}"
  wait_for_real_size "shrunk to $size"
done
quit_window
saved_is 1000 650 false || fail "not the last size the game opens at was saved: $(cat "$settings")"

open_game_window --data-dir "$work/data"
wait_for '"viewport":\[1000(\.0)?,650' "the saved 1000x650 did not open"
press_f11
wait_for_real_size "after F11"
quit_window
saved_is 1000 650 true ||
  fail "filling the screen was not saved, or lost the size to come back to: $(cat "$settings")"
[[ ! -s "$work/err" ]] || fail "the game complained"

open_game_window --data-dir "$work/data"
wait_for_real_size "opening to fill the screen"
press_f11
wait_for_real_size "after F11 back"
quit_window
saved_is 1000 650 false || fail "leaving the full screen saved a size the window never had: $(cat "$settings")"
echo "the window opened as saved, as --size asked, at the defaults and fitted, kept its" \
  "size and its fullscreen, laid out to its real size and saved only sizes it had"
