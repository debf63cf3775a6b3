#include "symbols.h"

#include <algorithm>
#include <cmath>

#include "sdf.h"

namespace make_assets {
namespace {

constexpr float kPi = 3.14159265f;

// Drawn clockwise from the top-left corner of the upper edge; the long stroke ends in a tip.
constexpr std::array<Vec2, 7> kBolt{Vec2{-0.06f, 1.00f}, Vec2{0.52f, 1.00f},   Vec2{0.14f, 0.20f},
                                    Vec2{0.56f, 0.20f},  Vec2{-0.36f, -1.02f}, Vec2{-0.06f, -0.12f},
                                    Vec2{-0.48f, -0.12f}};

float cross(Vec2 p) {
  return std::min(sd_round_box(p, {0.90f, 0.29f}, 0.09f), sd_round_box(p, {0.29f, 0.90f}, 0.09f));
}

float heart(Vec2 p) {
  constexpr float kScale = 1.55f;
  return sd_heart(p / kScale + Vec2{0.0f, 0.55f}) * kScale;
}

float crescent(Vec2 p) {
  // Tilted like a waxing moon; nudged right because its mass sits on the outer arc.
  const Vec2 q = rotate(p - Vec2{0.18f, 0.0f}, kPi / 7.0f);
  return sd_moon(q, 0.50f, 0.92f, 0.76f);
}

}  // namespace

float symbol_distance(Symbol symbol, Vec2 p) {
  switch (symbol) {
    case Symbol::kCircle:
      return sd_circle(p, 0.80f);
    case Symbol::kTriangle:  // shifted down: its centroid sits low in its bounding box
      return sd_triangle(p + Vec2{0.0f, 0.20f}, 0.90f) - 0.07f;
    case Symbol::kSquare:
      return sd_round_box(p, {0.70f, 0.70f}, 0.11f);
    case Symbol::kDiamond:
      return sd_rhombus(p, {0.70f, 0.98f}) - 0.03f;
    case Symbol::kStar:
      return sd_star5(p + Vec2{0.0f, 0.08f}, 1.02f, 0.48f) - 0.04f;
    case Symbol::kHeart:
      return heart(p);
    case Symbol::kHexagon:  // pointy top, so it never reads as a square
      return sd_hexagon({p.y, p.x}, 0.80f) - 0.04f;
    case Symbol::kCross:
      return cross(p);
    case Symbol::kCrescent:
      return crescent(p);
    case Symbol::kRing:
      return std::abs(sd_circle(p, 0.66f)) - 0.22f;
    case Symbol::kDrop:
      return sd_uneven_capsule(p + Vec2{0.0f, 0.30f}, 0.62f, 0.04f, 1.18f);
    case Symbol::kBolt:
      return sd_polygon(p, kBolt) - 0.04f;
  }
  return 1e9f;
}

}  // namespace make_assets
