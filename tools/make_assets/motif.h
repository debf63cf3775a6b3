#pragma once
// A card motif: a few signed-distance parts in the symbols' unit frame (y up, fitting a circle
// of radius about 1), painted in order, the first being the body. The union of the parts is
// the motif's silhouette; the twelve of a set must differ in it, not only in colour, so that
// a player who cannot tell the colours apart still tells the faces apart.
//
//   const Motif& m = forest_motifs()[2];           // the mushroom
//   const float d = motif_silhouette(m, {0, 0.5f});  // negative inside the cap
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "color.h"
#include "painter.h"

namespace make_assets {

inline constexpr int kMotifCount = 12;

struct MotifPart {
  Distance distance;
  Color colour;
};

struct Motif {
  std::string_view name;
  std::vector<MotifPart>
      parts;  ///< each part lies inside the union of those before it or adds to it
};

/// Signed distance to the union of the motif's parts.
float motif_silhouette(const Motif& motif, Vec2 p);

/// How a motif is painted: a shadow under its silhouette, its body raised, and details on it
/// in `detail`'s outline and bevel (their fill is the part's own colour).
struct MotifStyle {
  ShadowStyle shadow;
  BevelStyle body;
  BevelStyle detail;
  float extent_units = 1.15f;  ///< every motif fits this circle
};

/// Paints `motif` centred at `centre_px`, `unit_px` pixels to a motif unit.
void paint_motif(Canvas& c, const Motif& motif, Vec2 centre_px, float unit_px,
                 const MotifStyle& style);

/// Twelve each, in face order: <stem>card1 is the first.
std::span<const Motif> forest_motifs();
std::span<const Motif> lava_motifs();
std::span<const Motif> water_motifs();
std::span<const Motif> ice_motifs();
std::span<const Motif> air_motifs();

// Small set operations the motif files share; distances as in sdf.h.
inline float cut(float shape, float hole) { return std::max(shape, -hole); }
inline float meet(float a, float b) { return std::max(a, b); }
inline Vec2 mirror_x(Vec2 p) { return {std::abs(p.x), p.y}; }
/// A round-ended stroke from `a` to `b`, `half_width` either side.
float stroke(Vec2 p, Vec2 a, Vec2 b, float half_width);

}  // namespace make_assets
