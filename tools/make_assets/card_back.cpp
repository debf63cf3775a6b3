/*
 * Paints the card back in layers on one canvas: the indigo field with its lattice, the gold border
 * lines, four corner ornaments and the central emblem. Later layers blend over earlier ones, so
 * the order in paint_card_back() decides what covers what. Shapes are signed distances, negative
 * inside, which coverage() turns into alpha. Emblem shapes use units of their own and get their
 * pixel size from the Emblem passed to paint_gold().
 */
#include "card_back.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "card_layout.h"
#include "painter.h"
#include "sdf.h"

namespace make_assets {
namespace {

// icon_layout.h repeats both indigos and kGold for the program icon, so a change here needs the
// same change there.
constexpr Color kIndigoCentre = hex(0x2E2F7A);
constexpr Color kIndigoEdge = hex(0x121339);
constexpr Color kGold = hex(0xE3B955);
constexpr Color kPaleGold = hex(0xF6DF9A);
constexpr float kLatticeCell_px = 13.0f;  // diamond width; height is 1.5x, like the card
constexpr float kPanelInset_px = 12.0f;

/// Pixel distance to the nearest lattice line, and to the nearest crossing.
struct LatticeDistances {
  float line = 0.0f;
  float crossing = 0.0f;
};

LatticeDistances lattice(Vec2 p) {
  const Vec2 d = p - kCardCentre_px;
  const float w = kLatticeCell_px;
  const float h = kLatticeCell_px * 1.5f;
  // Two families of diagonals u = const and v = const, one lattice cell apart.
  const float u = d.x / w + d.y / h;
  const float v = d.x / w - d.y / h;
  // u and v grow by this much per pixel across their lines, so dividing by it turns a fraction of
  // a cell into pixels. It is about 0.092 here, so a point halfway between two lines is 0.5 /
  // 0.092 = 5.4 px from each.
  const float gradient = std::sqrt(1.0f / (w * w) + 1.0f / (h * h));
  const float du = std::abs(u - std::round(u));
  const float dv = std::abs(v - std::round(v));
  const Vec2 to_crossing{(du + dv) * w * 0.5f, std::abs(du - dv) * h * 0.5f};
  return {std::min(du, dv) / gradient, length(to_crossing)};
}

void paint_field(Canvas& c) {
  c.paint(kWholeCard, [](Vec2 p) {
    const Vec2 d{(p.x - kCardCentre_px.x) / kCardHalf_px.x,
                 (p.y - kCardCentre_px.y) / kCardHalf_px.y};
    Color base = mix(kIndigoCentre, kIndigoEdge, clamp01(length(d) * 0.8f));
    const LatticeDistances l = lattice(p);
    const float inside_panel = coverage(card_outline_distance(p, kPanelInset_px));
    const float line = coverage(l.line - 0.35f) * 0.33f + coverage(l.crossing - 1.1f) * 0.5f;
    base = mix(base, kGold, line * inside_panel);
    return with_alpha(base, coverage(card_outline_distance(p, 0.0f)));
  });
}

void paint_frame(Canvas& c) {
  c.paint(kWholeCard, [](Vec2 p) {
    const float band = std::abs(card_outline_distance(p, 6.0f)) - 1.6f;
    const float fine = std::abs(card_outline_distance(p, kPanelInset_px - 2.0f)) - 0.5f;
    const Color gold = mix(kPaleGold, kGold, p.y / kCardHeight);
    return with_alpha(gold, std::max(coverage(band), coverage(fine) * 0.8f));
  });
}

float star4(Vec2 p, float radius, float waist) {
  // Folding into one quadrant lets two triangles, one per point, stand for the whole star.
  const Vec2 q = abs(p);
  const std::array<Vec2, 3> up{Vec2{0, radius}, Vec2{waist, waist}, Vec2{0, 0}};
  const std::array<Vec2, 3> side{Vec2{radius, 0}, Vec2{waist, waist}, Vec2{0, 0}};
  return std::min(sd_polygon(q, up), sd_polygon(q, side));
}

/// Compass star: a long four-point star over a short one turned by 45 degrees.
float compass(Vec2 q) {
  const float s = 0.70710678f;
  const Vec2 turned{(q.x - q.y) * s, (q.x + q.y) * s};
  return std::min(star4(q, 0.70f, 0.15f), star4(turned, 0.44f, 0.11f));
}

/// A ring with a bead every 30 degrees just outside it.
float beaded_ring(Vec2 q) {
  constexpr float kBeadStep = 3.14159265f / 6.0f;
  const float ring = std::abs(sd_circle(q, 0.84f)) - 0.055f;
  const float angle = std::atan2(q.y, q.x);
  // Measuring to the nearest bead is enough: an angle of 50 degrees rounds to step 2, the bead at
  // 60.
  const float nearest = std::round(angle / kBeadStep) * kBeadStep;
  const Vec2 bead{0.99f * std::cos(nearest), 0.99f * std::sin(nearest)};
  return std::min(ring, sd_circle(q - bead, 0.055f));
}

void paint_gold(Canvas& c, const Emblem& e) {
  const SampledShape shape(e, 5.0f);
  // The shadow goes first so that the bevelled shape covers it; its offset and blur add up to
  // about 3.8 px, within the 5 px given to SampledShape.
  paint_shadow(c, shape, ShadowStyle{{1.0f, 1.5f}, 2.0f, Color{0, 0, 0, 0.55f}});
  paint_bevelled(c, shape, BevelStyle{kGold, 0.9f, 0.5f, 2.5f, 0.55f, 0.25f});
}

// The dark disc hides the lattice so the emblem reads cleanly against it.
void paint_emblem(Canvas& c) {
  constexpr float kUnit_px = 36.0f;
  c.paint(around(kCardCentre_px, kUnit_px * 1.1f), [](Vec2 p) {
    const float d = length(p - kCardCentre_px) - kUnit_px * 1.08f;
    return with_alpha(kIndigoEdge, coverage(d) * 0.9f);
  });
  // The beads reach 0.99 + 0.055 = 1.045 units, so an extent of 1.05 just holds them and the disc
  // at 1.08 lies behind them all.
  paint_gold(c, Emblem{beaded_ring, kCardCentre_px, kUnit_px, 1.05f});
  paint_gold(c, Emblem{compass, kCardCentre_px, kUnit_px, 0.72f});
}

void paint_corner_ornaments(Canvas& c) {
  constexpr float kInset_px = 20.0f;
  for (const Vec2 corner : {Vec2{kInset_px, kInset_px}, Vec2{kCardWidth - kInset_px, kInset_px},
                            Vec2{kInset_px, kCardHeight - kInset_px},
                            Vec2{kCardWidth - kInset_px, kCardHeight - kInset_px}}) {
    c.paint(around(corner, 7.0f), [corner](Vec2 p) {
      return with_alpha(kIndigoEdge, coverage(sd_rhombus(p - corner, {7.0f, 9.0f})) * 0.9f);
    });
    paint_gold(c, Emblem{[](Vec2 q) { return sd_rhombus(q, {0.6f, 0.85f}); }, corner, 6.0f, 1.0f});
  }
}

}  // namespace

Canvas paint_card_back() {
  Canvas c = Canvas::laid_out(kCardWidth, kCardHeight);
  paint_field(c);
  paint_frame(c);
  paint_corner_ornaments(c);
  paint_emblem(c);
  return c;
}

}  // namespace make_assets
