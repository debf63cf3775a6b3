#pragma once
// Translucent fills written straight into a software renderer's target surface. SDL's own
// blending loop divides every channel of every pixel apart; translucent panels were 60%
// of a level's whole redraw, and the same sums over whole rows run several times faster.
#include <SDL.h>

namespace platform::sdl {

/// Blends `color` over `rows` of `surface`, each cut to `clip`, with the pixels SDL's own
/// blend would give. False, having drawn nothing, when the surface is not 32-bit XRGB/ARGB.
bool blend_rows(SDL_Surface* surface, const SDL_Rect* rows, int count, SDL_Color color,
                const SDL_Rect& clip);

}  // namespace platform::sdl
