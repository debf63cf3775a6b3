#pragma once
// Edges of what is drawn, held where a cast to int is sound. They come from the game's
// arithmetic (layouts, tweens, a script's numbers), and a NaN or an edge past 2^31 would
// make that cast undefined. Nothing so far off the window can be seen, so an edge is held
// within kFarPixels of the origin first: any such edge casts, and so does the sum of two.
#include <algorithm>
#include <cmath>

namespace platform::sdl {

constexpr double kFarPixels = 1 << 24;

/// `value` within kFarPixels either side of 0; a NaN is 0.
inline double within_reach(double value) {
  return std::isnan(value) ? 0 : std::clamp(value, -kFarPixels, kFarPixels);
}

inline bool in_reach(double value) { return value >= -kFarPixels && value <= kFarPixels; }

}  // namespace platform::sdl
