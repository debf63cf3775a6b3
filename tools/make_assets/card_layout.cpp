/*
 * Measures the distance to the inset card outline, whose corner radius shrinks with the inset but
 * never below 2 px.
 */
#include "card_layout.h"

#include <algorithm>

#include "sdf.h"

namespace make_assets {

float card_outline_distance(Vec2 p_px, float inset_px) {
  const Vec2 half = kCardHalf_px - Vec2{inset_px, inset_px};
  return sd_round_box(p_px - kCardCentre_px, half, std::max(kCornerRadius_px - inset_px, 2.0f));
}

}  // namespace make_assets
