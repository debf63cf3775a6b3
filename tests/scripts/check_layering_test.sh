#!/usr/bin/env bash
# The layering check passes on this tree and catches each kind of fault planted in a copy.
set -euo pipefail
source_dir=$1
check=$source_dir/scripts/check-layering
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$check" "$source_dir" || { echo "the tree itself breaks a layering rule"; exit 1; }

plant() {  # FILE LINE: a tree holding only that one line must fail the check
  local tree=$work/$RANDOM
  mkdir -p "$tree/$(dirname "$1")"
  echo "$2" >"$tree/$1"
  if "$check" "$tree" 2>/dev/null; then
    echo "not caught: $2 in $1"
    exit 1
  fi
}
plant platform/core/window.h '#include <SDL.h>'
plant Game_world/scenes/card.cpp '#include "SDL_mixer.h"'
plant screenShake/shake.cpp '  #  include <SDL2/SDL.h>'
plant platform/app/run_app.cpp '#include "Game_world/scripts/global.h"'
plant platform/backends/sdl/x.cpp '#include "screenShake/shake.h"'
plant platform/core/random.cpp 'auto t = std::chrono::steady_clock::now();'
echo "layering check holds"
