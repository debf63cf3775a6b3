#include "motif.h"

#include "sdf.h"

namespace make_assets {

float motif_silhouette(const Motif& motif, Vec2 p) {
  float d = 1e9f;
  for (const MotifPart& part : motif.parts) d = std::min(d, part.distance(p));
  return d;
}

float stroke(Vec2 p, Vec2 a, Vec2 b, float half_width) { return sd_segment(p, a, b) - half_width; }

}  // namespace make_assets
