#!/usr/bin/env bash
# The layering check passes on this tree, and in a copy of it fails on each kind of fault
# planted there, naming the rule the fault breaks; what only looks like a fault passes.
set -euo pipefail
source_dir=$1
check=$source_dir/scripts/check-layering
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$check" "$source_dir" || { echo "the tree itself breaks a layering rule"; exit 1; }
mkdir "$work/tree"
cp -r "$source_dir"/{platform,Game_world,screenShake,tools} "$work/tree"

# add_line FILE LINE: adds LINE to FILE of the copy (made, in a new folder too, if need be).
add_line() {
  file=$work/tree/$1 saved=$(mktemp -p "$work")
  mkdir -p "$(dirname "$file")"
  [[ -e "$file" ]] && cp "$file" "$saved"
  echo "$2" >>"$file"
}
put_back() {
  if [[ -s "$saved" ]]; then cp "$saved" "$file"; else rm "$file"; fi
}
plant() {  # RULE FILE LINE: LINE added to FILE of the copy must break RULE
  add_line "$2" "$3"
  if "$check" "$work/tree" 2>"$work/why"; then
    echo "not caught: $3 in $2"
    exit 1
  fi
  grep -qF "layering: $1:" "$work/why" || {
    echo "$3 in $2 was not caught as: $1"
    cat "$work/why"
    exit 1
  }
  put_back
}
harmless() {  # FILE LINE: LINE added to FILE of the copy must break no rule
  add_line "$1" "$2"
  "$check" "$work/tree" || { echo "taken for a fault: $2 in $1"; exit 1; }
  put_back
}
plant "no SDL in the core or the game" platform/core/element.h '#include <SDL.h>'
plant "no SDL in the core or the game" Game_world/scenes/card.cpp '#include "SDL_mixer.h"'
plant "no SDL in the core or the game" screenShake/screen_shake.cpp '  #  include <SDL2/SDL.h>'
plant "the platform includes nothing of the game" platform/app/run_app.cpp \
  '#include "Game_world/scripts/global.h"'
plant "the platform includes nothing of the game" platform/backends/sdl/draw/sdl_draw.cpp \
  '#include "screenShake/screen_shake.h"'
plant "the core includes nothing of the backends or the shell" platform/core/element.cpp \
  '#include "platform/backends/sdl/window/sdl_window.h"'
plant "the core includes nothing of the backends or the shell" platform/core/timer.h \
  '#include "platform/app/app.h"'
plant "the backends include nothing of the shell" platform/backends/headless/headless_backend.cpp \
  '#include "platform/app/options.h"'
plant "the game includes nothing of the backends or the shell, but its program" \
  Game_world/scenes/main_menu.cpp '#include "platform/backends/sdl/window/sdl_window.h"'
plant "the game includes nothing of the backends or the shell, but its program" \
  screenShake/screen_shake.h '#include "platform/app/run_app.h"'
plant "the card includes nothing of the level" Game_world/scenes/card.cpp \
  '#include "Game_world/scripts/level.h"'
plant "the menu includes nothing of the level" Game_world/scenes/main_menu_layout.cpp \
  '#include "Game_world/scripts/level_look.h"'
plant "the card includes nothing of the level" Game_world/scenes/card_timing.h \
  '#include "Game_world/scripts/level_timing.h"'
plant "the catalogue includes no screen" Game_world/scripts/menu_settings.h \
  '#include "Game_world/scenes/main_menu.h"'
plant "what the screens share includes no screen" Game_world/scripts/look.h \
  '#include "Game_world/scripts/level_look.h"'
plant "what the screens share includes no screen" Game_world/scripts/screen_paths.h \
  '#include "Game_world/scenes/card.h"'
plant "what the screens share includes no screen" Game_world/scripts/options_panel.cpp \
  '#include "Game_world/scripts/level.h"'
plant "what the screens share includes no screen" Game_world/scripts/dialog_panel.h \
  '#include "Game_world/scenes/main_menu.h"'
plant "what the screens share includes no screen" Game_world/scripts/confirm_panel.cpp \
  '#include "Game_world/scripts/level_look.h"'
plant "what the screens share includes no screen" Game_world/scripts/languages.h \
  '#include "Game_world/scenes/card.h"'
plant "the catalogue includes no screen" Game_world/scripts/catalogue.cpp \
  '#include "Game_world/scenes/main_menu.h"'
plant "the records and Global include no screen" Game_world/scripts/highscore.cpp \
  '#include "Game_world/scripts/level.h"'
plant "the records and Global include no screen" Game_world/scripts/global.h \
  '#include "Game_world/scenes/card.h"'
plant "the effects include nothing of the level" Game_world/tools/transition.cpp \
  '#include "Game_world/scripts/level.h"'
plant "the effects include nothing of the level" screenShake/screen_shake.cpp \
  '#include "Game_world/scenes/card.h"'
plant "the core reads no clock" platform/core/random.cpp \
  'auto t = std::chrono::steady_clock::now();'
# Relative includes reach the file the compiler would.
plant "the menu includes nothing of the level" Game_world/scenes/main_menu.cpp \
  '#include "../scripts/level.h"'
plant "the core includes nothing of the backends or the shell" platform/core/element.cpp \
  '#include "../backends/sdl/sdl_window.h"'
plant "the backends include nothing of the shell" platform/backends/sdl/draw/new_part.cpp \
  '#include "../../../app/options.h"'
plant "the asset generator includes nothing of the platform or the game" \
  tools/make_assets/canvas.cpp '#include "platform/core/geometry.h"'
plant "the asset generator includes nothing of the platform or the game" \
  tools/make_assets/canvas.h '#include "../../Game_world/scripts/look.h"'
plant "the game reads no clock" Game_world/scripts/level_start.cpp \
  'const auto started = std::chrono::steady_clock::now();'
plant "the game reads no clock" screenShake/screen_shake.cpp 'const auto seed = time(nullptr);'
plant "the game reads no clock" Game_world/scenes/card.cpp 'std::clock_t spent = std::clock();'
harmless Game_world/scenes/main_menu.cpp '// #include "../scripts/level.h" is not for the menu.'
harmless Game_world/scenes/main_menu.cpp '#include "card.h"'
harmless Game_world/scripts/level_start.cpp \
  '/* no steady_clock */ const char* kWhy = "time(now)"; int n = timer.time() + flip_time(1);'
echo "layering check holds"
