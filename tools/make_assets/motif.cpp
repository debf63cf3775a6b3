/*
 * Merges a motif's parts into one silhouette for the shadow, then paints the parts over it in list
 * order, so later parts cover earlier ones.
 */
#include "motif.h"

#include "sdf.h"

namespace make_assets {

float motif_silhouette(const Motif& motif, Vec2 p) {
  // A motif without parts stays at 1e9, far outside.
  float d = 1e9f;
  for (const MotifPart& part : motif.parts) d = std::min(d, part.distance(p));
  return d;
}

void paint_motif(Canvas& c, const Motif& motif, Vec2 centre_px, float unit_px,
                 const MotifStyle& style) {
  // Room for the shadow beyond the shape: blur 6 and offset (3, 4) give 6 + 5 + 2 = 13 px.
  const float margin_px = style.shadow.blur_px + length(style.shadow.offset_px) + 2.0f;
  const SampledShape silhouette(Emblem{[&motif](Vec2 q) { return motif_silhouette(motif, q); },
                                       centre_px, unit_px, style.extent_units},
                                margin_px);
  paint_shadow(c, silhouette, style.shadow);
  for (std::size_t i = 0; i < motif.parts.size(); ++i) {
    const MotifPart& part = motif.parts[i];
    // A copy, because the part's own colour replaces the fill.
    BevelStyle bevel = i == 0 ? style.body : style.detail;
    bevel.fill = part.colour;
    paint_bevelled(
        c, SampledShape(Emblem{part.distance, centre_px, unit_px, style.extent_units}, 2.0f),
        bevel);
  }
}

float stroke(Vec2 p, Vec2 a, Vec2 b, float half_width) { return sd_segment(p, a, b) - half_width; }

}  // namespace make_assets
