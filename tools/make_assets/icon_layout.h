#pragma once
// Where the icon's two cards lie and what they are painted with, shared by the raster and
// the SVG drawing so both show one picture. Lengths are in a 256-unit square, y down.
#include "color.h"

namespace make_assets::icon {

inline constexpr float kDesign = 256.0f;

struct Placement {
  Vec2 centre;
  float tilt_deg;  ///< clockwise on screen, as SVG's rotate()
};

// The card's 2:3 shape, a little larger than half the square so it reads at 48 px.
inline constexpr Vec2 kHalf{60.0f, 90.0f};
inline constexpr float kCorner = 11.0f;
inline constexpr Placement kBack{{92.0f, 120.0f}, -12.0f};
inline constexpr Placement kFront{{164.0f, 136.0f}, 9.0f};

// Bolder than on the game's cards: an icon is seen small.
inline constexpr float kFrameInset = 8.0f;
inline constexpr float kFrameWidth = 4.0f;
inline constexpr Vec2 kGem{20.0f, 30.0f};  // the back's central diamond, half sizes
inline constexpr float kMedallionRadius = 44.0f;
inline constexpr float kHeartScale = 50.0f;  // sd_heart units to design units
inline constexpr float kHeartLift = 0.52f;   // in heart units: centres the heart on the disc

inline constexpr Vec2 kShadowOffset{3.0f, 5.0f};
inline constexpr float kShadowBlur = 6.0f;
inline constexpr float kShadowAlpha = 0.4f;

// The card back's indigo and gold and the forest set's face, with the hearts' red.
inline constexpr Color kIndigoCentre = hex(0x2E2F7A);
inline constexpr Color kIndigoEdge = hex(0x121339);
inline constexpr Color kGold = hex(0xE3B955);
inline constexpr Color kFaceTop = hex(0x5C8A3C);
inline constexpr Color kFaceBottom = hex(0x203A1E);
inline constexpr Color kFaceBorder = hex(0xF1EBCF);
inline constexpr Color kMedallionTop = hex(0xF6F1DC);
inline constexpr Color kMedallionBottom = hex(0xDCD2AE);
inline constexpr Color kMedallionRim = hex(0x7A5A34);
inline constexpr Color kHeart = hex(0xE0312F);

}  // namespace make_assets::icon
