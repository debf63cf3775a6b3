#pragma once
// Where a command can still be seen once the opaque commands after it are drawn: its area
// cut around each of them, into the rectangles that are left.
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace platform::sdl {

/// The parts of `area` that none of `hiders[after...]` covers (an empty hider covers
/// nothing), disjoint; `area` itself, or what is left of it so far, when cutting it further
/// would make too many parts to be worth drawing apart.
std::vector<SDL_Rect> seen_parts(const SDL_Rect& area, const std::vector<SDL_Rect>& hiders,
                                 std::size_t after);

}  // namespace platform::sdl
