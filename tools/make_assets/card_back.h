#pragma once
// The card back: deep indigo with a fine gold lattice, a gold border and a central emblem.
// Transparent outside the rounded corners.
#include "canvas.h"

namespace make_assets {

Canvas paint_card_back();

}  // namespace make_assets
