#pragma once
// Pictures drawn larger than they are held, sampled straight into a software renderer's
// target. SDL's own stretch spreads its samples over whatever part of the copy survives
// the clip, so a clipped copy differs from the whole one and every partial redraw touching
// a stretched backdrop had to redraw all of it. Here each target pixel is sampled from its
// own centre: any clip gives exactly the pixels of the whole copy, and a redraw costs the
// pixels it changes.
#include <SDL.h>

namespace platform::sdl {

/// 32-bit pixels, 0xAARRGGBB in native words (SDL's ARGB8888, or RGB888 when opaque).
struct PixelSource {
  const void* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
  bool opaque = false;  // its alpha bytes are to be taken as 255
};

/// The target pixels whose centres lie inside `place`: all a stretch over it may touch.
SDL_Rect covered_pixels(const SDL_FRect& place);

/// Draws `source` bilinearly over `place` (target pixels, edges may be fractional) into
/// `target`, only inside `clip`, its alpha times `alpha` / 255, blended unless opaque.
/// False, having drawn nothing, when the target is not 32-bit XRGB/ARGB.
bool stretch_into(const PixelSource& source, SDL_Surface* target, const SDL_FRect& place,
                  const SDL_Rect& clip, Uint8 alpha);

}  // namespace platform::sdl
