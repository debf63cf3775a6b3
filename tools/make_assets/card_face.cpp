#include "card_face.h"

#include <algorithm>

#include "backdrops.h"
#include "card_layout.h"
#include "glyphs.h"
#include "painter.h"
#include "sdf.h"

namespace make_assets {
namespace {

constexpr float kMedallionRadius_px = 52.0f;
constexpr float kSymbolUnit_px = 40.0f;
constexpr float kNumberHeight_px = 13.0f;
constexpr float kNumberPen_px = 1.9f;
constexpr Vec2 kNumberCorner_px{11.0f, 11.0f};
const PixelRect kWholeCard{0, 0, kCardWidth, kCardHeight};

void paint_body(Canvas& c, const CardSet& set) {
  c.paint(kWholeCard, [&](Vec2 p) {
    Color base = apply_backdrop(set, p, mix(set.top, set.bottom, p.y / kCardHeight));
    // A faint vignette keeps the eye on the centre.
    const float edge = -card_outline_distance(p, 0.0f);
    base = shade(base, -0.18f * (1.0f - smoothstep(0.0f, 22.0f, edge)));
    return with_alpha(base, coverage(-edge));
  });
}

void paint_border(Canvas& c, const CardSet& set) {
  c.paint(kWholeCard, [&](Vec2 p) {
    const float outer = std::abs(card_outline_distance(p, 5.5f)) - 1.2f;
    const float inner = std::abs(card_outline_distance(p, 9.0f)) - 0.45f;
    return with_alpha(set.border, std::max(coverage(outer) * 0.95f, coverage(inner) * 0.5f));
  });
}

void paint_medallion(Canvas& c, const CardSet& set) {
  const Emblem disc{[](Vec2 q) { return sd_circle(q, 1.0f); }, kCardCentre_px, kMedallionRadius_px,
                    1.0f};
  paint_shadow(c, SampledShape(disc, 10.0f),
               ShadowStyle{{1.0f, 2.5f}, 5.0f, Color{0, 0, 0, 0.35f}});
  c.paint(around(kCardCentre_px, kMedallionRadius_px), [&](Vec2 p) {
    const float d = length(p - kCardCentre_px) - kMedallionRadius_px;
    const float t = (p.y - kCardCentre_px.y) / kMedallionRadius_px * 0.5f + 0.5f;
    const Color fill = mix(set.medallion_top, set.medallion_bottom, clamp01(t));
    const float rim = coverage(std::abs(d + 2.2f) - 1.3f);
    return with_alpha(mix(fill, set.medallion_rim, rim), coverage(d));
  });
}

// Both corners read upright: cards never turn on screen, and a turned 9 would read as 6.
void paint_number(Canvas& c, int value, Color ink, Vec2 top_left_px) {
  const float scale = kNumberHeight_px / kGlyphHeight;
  const float width_px = number_width(value) * scale;
  const PixelRect box{static_cast<int>(top_left_px.x) - 2, static_cast<int>(top_left_px.y) - 2,
                      static_cast<int>(top_left_px.x + width_px) + 3,
                      static_cast<int>(top_left_px.y + kNumberHeight_px) + 3};
  c.paint(box, [&](Vec2 p) {
    const float d = number_distance(value, (p - top_left_px) / scale) * scale;
    return with_alpha(ink, coverage(d - kNumberPen_px / 2.0f));
  });
}

void paint_numbers(Canvas& c, int value, Color ink) {
  const float width_px = number_width(value) * kNumberHeight_px / kGlyphHeight;
  paint_number(c, value, ink, kNumberCorner_px);
  paint_number(c, value, ink,
               Vec2{kCardWidth - kNumberCorner_px.x - width_px,
                    kCardHeight - kNumberCorner_px.y - kNumberHeight_px});
}

}  // namespace

Canvas paint_face_background(const CardSet& set) {
  Canvas c(kCardWidth, kCardHeight, kCornerFill);
  paint_body(c, set);
  paint_border(c, set);
  paint_medallion(c, set);
  return c;
}

Canvas paint_face(const CardSet& set, const Canvas& background, int index) {
  Canvas c = background;
  const Symbol symbol = kAllSymbols[static_cast<std::size_t>(index)];
  const Emblem emblem{[symbol](Vec2 q) { return symbol_distance(symbol, q); }, kCardCentre_px,
                      kSymbolUnit_px, 1.1f};
  const SampledShape shape(emblem);
  paint_shadow(c, shape, ShadowStyle{});
  paint_bevelled(c, shape, BevelStyle{set.symbol_colours[static_cast<std::size_t>(index)]});
  paint_numbers(c, index + 1, set.ink);
  return c;
}

}  // namespace make_assets
