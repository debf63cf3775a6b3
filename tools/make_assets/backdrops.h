#pragma once
// The texture each set paints over its background gradient: given the gradient's colour at a
// pixel, the textured colour there. Pure functions of the pixel position.
#include "card_sets.h"

namespace make_assets {

Color apply_backdrop(const CardSet& set, Vec2 p_px, Color base);

}  // namespace make_assets
