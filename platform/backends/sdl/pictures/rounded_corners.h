#pragma once
// A decoded picture's corners cut round, once as it is loaded, as a card's outline is: a
// square face drawn over a rounded card back would otherwise show its corners beyond it.
//
//   round_corners(rows, width, height, 0.0735 * width);  // the same share at every size
#include "platform/backends/sdl/pictures/image_decode.h"

namespace platform::sdl {

/// Clears what lies outside a quarter circle of `radius_px` in each corner of `width` x
/// `height` native 0xAARRGGBB pixels, the edge blended over one pixel; colours are kept,
/// since alpha is straight. A radius past half the picture's side is cut to it.
void round_corners(PixelRows rows, int width, int height, double radius_px);

}  // namespace platform::sdl
