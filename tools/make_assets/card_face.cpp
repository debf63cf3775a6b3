/*
 * Paints the faces of one card set in two stages. paint_face_background() blends body, border and
 * medallion in that order, and paint_face() copies the result and adds one motif in the middle.
 * paint_faces() runs the first stage once and the second for each motif, so a change to the shared
 * layers shows on all its faces.
 */
#include "card_face.h"

#include <algorithm>

#include "backdrops.h"
#include "card_layout.h"
#include "painter.h"
#include "sdf.h"

namespace make_assets {
namespace {

constexpr float kMedallionRadius_px = 57.0f;
constexpr float kMotifUnit_px = 46.0f;

void paint_body(Canvas& c, const CardSet& set) {
  c.paint(kWholeCard, [&](Vec2 p) {
    Color base = apply_backdrop(set, p, mix(set.top, set.bottom, p.y / kCardHeight));
    // A faint vignette keeps the eye on the centre.
    const float edge = -card_outline_distance(p, 0.0f);
    // Darkens by 18% right at the outline and fades out 22 px inside it; 11 px in, smoothstep
    // gives 0.5 and the darkening is 9%.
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
    // t runs from 0 at the disc's top through 0.5 at its centre to 1 at the bottom.
    const float t = (p.y - kCardCentre_px.y) / kMedallionRadius_px * 0.5f + 0.5f;
    const Color fill = mix(set.medallion_top, set.medallion_bottom, clamp01(t));
    // The rim lies wholly inside the disc, from 0.9 to 3.5 px within its edge.
    const float rim = coverage(std::abs(d + 2.2f) - 1.3f);
    return with_alpha(mix(fill, set.medallion_rim, rim), coverage(d));
  });
}

}  // namespace

Canvas paint_face_background(const CardSet& set) {
  Canvas c = Canvas::laid_out(kCardWidth, kCardHeight, kCornerFill);
  paint_body(c, set);
  paint_border(c, set);
  paint_medallion(c, set);
  return c;
}

// The caller must keep `index` within 0 to kMotifCount - 1, as it indexes the span directly.
Canvas paint_face(const CardSet& set, const Canvas& background, int index) {
  // Details sit on the body: a thinner outline and a shallower bevel keep them from looking
  // like separate stickers.
  static const MotifStyle kStyle{ShadowStyle{}, BevelStyle{},
                                 BevelStyle{{}, 1.2f, 0.55f, 2.5f, 0.35f, 0.1f}};
  // A copy, so that `background` stays unchanged for the next face.
  Canvas c = background;
  paint_motif(c, set.motifs()[static_cast<std::size_t>(index)], kCardCentre_px, kMotifUnit_px,
              kStyle);
  return c;
}

std::vector<Canvas> paint_faces(const CardSet& set) {
  const Canvas background = paint_face_background(set);
  std::vector<Canvas> faces;
  faces.reserve(kMotifCount);
  for (int i = 0; i < kMotifCount; ++i) faces.push_back(paint_face(set, background, i));
  return faces;
}

}  // namespace make_assets
