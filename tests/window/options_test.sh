#!/usr/bin/env bash
# The options panel in the real window, as a player uses it: the volume set with the mouse
# on the bar (a click, then a drag), with the keys and with a pad; calm motion, with no
# camera offset through a find; fullscreen; a language that shows at once on the menu
# behind the panel; and every choice found again after a restart.
set -euo pipefail
bin_dir=$1
source "$(dirname "$0")/private_display.sh"
make_work
source "$(dirname "$0")/game_window.sh"
start_private_display

# An element's hit area from the last state line, as "X Y W H" in whole pixels.
rect_of() {
  jq -r --arg path "$1" '.elements[$path].rect // empty | map(floor) | join(" ")' <<<"$last_state"
}
centre_of() {
  local rect
  rect=$(rect_of "$1")
  [[ -n "$rect" ]] || fail "no rect for $1 in: $last_state"
  read -r x y w h <<<"$rect"
  echo "$((x + w / 2)) $((y + h / 2))"
}
click_at() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $1 click 1
  sleep 0.15
}
volume_is() { wait_for "\"volume\":$1[,}]" "$2"; }

open_game_window --data-dir "$work/data" --seed 7
wait_for '"screen":"Game_world/scenes/MainMenu"' "not on the menu"
click_at "$(centre_of Options)"
wait_for '"options":\{[^}]*"visible":true' "Options did not open the panel"
sleep 0.3
state

# The mouse: a click on the bar at 30 %, then a drag along it to 80 %.
read -r x y w h <<<"$(rect_of options/volume)"
bar_y=$((y + h / 2))
click_at "$((x + w * 30 / 100)) $bar_y"
volume_is 30 "a click on the bar at 30 % did not set 30"
xdotool mousemove --window "$window" "$((x + w * 32 / 100))" "$bar_y" mousedown 1 \
  mousemove --window "$window" "$((x + w * 60 / 100))" "$bar_y" \
  mousemove --window "$window" "$((x + w * 80 / 100))" "$bar_y" mouseup 1
volume_is 80 "a drag along the bar to 80 % did not set 80"

# The keys: the first shows the ring on the panel's first control, volume_down.
echo "key Down" >&3
echo "key Return" >&3
volume_is 70 "Enter on volume_down did not turn it down"
echo "key Right" >&3
echo "key Return" >&3
volume_is 80 "Enter on volume_up did not turn it up"

# The pad: A presses the control the ring is on, the d-pad moves it.
echo "pad connect" >&3
echo "pad a" >&3
volume_is 90 "A on volume_up did not turn it up"
echo "pad left" >&3
echo "pad a" >&3
echo "pad a" >&3
volume_is 70 "A on volume_down did not turn it down"

# Calm motion, fullscreen and German, each by a click on its control.
state
click_at "$(centre_of options/motion)"
wait_for '"motion":"calm"' "the motion did not turn calm"
click_at "$(centre_of options/fullscreen)"
wait_for '"fullscreen":true' "the fullscreen switch did not turn on"
# Without a window manager nothing may carry the request out: the layout is the size the
# window really has, whatever that is.
wait_for_real_size "after fullscreen"
sleep 0.3
state
language=$(centre_of options/language)
click_at "$language"
click_at "$language"
wait_for '"language":"de"' "two clicks on the language did not choose German"
state
[[ $(jq -r '.elements["options/language"].text' <<<"$last_state") == Deutsch ]] ||
  fail "the language is not named in German"
[[ $(jq -r '.elements.Play.text' <<<"$last_state") == Spielen ]] ||
  fail "the menu behind the panel did not change language"
echo "pad b" >&3  # the east button, as Escape
wait_for '"options":\{[^}]*"visible":false' "the pad's B did not close the panel"
echo "pad disconnect" >&3

# A find in calm motion: the camera never leaves (0, 0).
echo "release Play" >&3
wait_for '"config":"easy_forest"' "Play did not start easy_forest"
mapfile -t faces < <(jq -r '.cards[].face' <<<"$last_state")
first="" second=""
for ((i = 0; i < 8; i++)); do
  for ((j = i + 1; j < 8; j++)); do
    [[ -z "$second" && "${faces[i]}" == "${faces[j]}" ]] && first=$i second=$j
  done
done
[[ -n "$second" ]] || fail "no pair among the faces: ${faces[*]}"
echo "release card:$first" >&3
echo "frames 20" >&3
echo "release card:$second" >&3
offsets=()
for _ in $(seq 40); do
  state
  offsets+=("$(jq -c .camera_offset <<<"$last_state")")
  sleep 0.02
done
grep -q '"signal HIT"' "$work/out" || fail "cards $first and $second made no find"
for offset in "${offsets[@]}"; do
  [[ "$offset" == "[0,0]" || "$offset" == "[0.0,0.0]" ]] || fail "the camera moved: $offset"
done
quit_window
grep -q '"volume": 70' "$work/data/settings.json" && grep -q '"motion": "calm"' \
  "$work/data/settings.json" && grep -q '"language": "de"' "$work/data/settings.json" ||
  fail "the choices were not kept: $(cat "$work/data/settings.json")"

# The next start finds every choice again, the German texts on the menu with them.
open_game_window --data-dir "$work/data"
wait_for '"preferences":\{"fullscreen":true,"language":"de","motion":"calm","volume":70\}' \
  "the choices did not come back"
[[ $(jq -r '.elements.Play.text' <<<"$last_state") == Spielen ]] || fail "the menu is not German"
quit_window
[[ ! -s "$work/err" ]] || fail "the game complained"
echo "set the volume by mouse, keys and pad, calm motion, fullscreen and German, and found" \
  "them again after a restart"
