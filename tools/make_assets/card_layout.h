#pragma once
// Card geometry in pixels, shared by the faces and the back so the two line up when flipped.
#include "canvas.h"
#include "vec2.h"

namespace make_assets {

inline constexpr int kCardWidth = 136;
inline constexpr int kCardHeight = 204;
inline constexpr float kCornerRadius_px = 10.0f;
inline constexpr Vec2 kCardCentre_px{kCardWidth / 2.0f, kCardHeight / 2.0f};
inline constexpr Vec2 kCardHalf_px{kCardWidth / 2.0f, kCardHeight / 2.0f};
inline constexpr PixelRect kWholeCard{0, 0, kCardWidth, kCardHeight};

/// Signed distance in pixels to the card's outline, inset by `inset_px`.
float card_outline_distance(Vec2 p_px, float inset_px);

}  // namespace make_assets
