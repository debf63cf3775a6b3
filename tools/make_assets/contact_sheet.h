#pragma once
// A grid of images on a neutral ground, for looking at a whole family of assets at once.
#include <span>

#include "canvas.h"

namespace make_assets {

/// Tiles in rows of `columns`, each in a cell the size of the largest tile, `gap_px` apart.
Canvas contact_sheet(std::span<const Canvas> tiles, int columns, int gap_px = 6);

/// Each 2x2 block averaged into one pixel, for sheets of images too large to show whole.
Canvas half_size(const Canvas& image);

}  // namespace make_assets
