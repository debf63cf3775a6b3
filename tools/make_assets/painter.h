#pragma once
// Paints a signed-distance shape as a raised, outlined emblem with a soft drop shadow.
// The shape's distance is sampled once per pixel; the shadow, the bevel's slope and the
// anti-aliased edges all read that one grid.
//
//   const SampledShape disc(Emblem{[](Vec2 p) { return sd_circle(p, 0.8f); }, {68, 102}, 40.0f,
//                                  1.1f});
//   paint_shadow(canvas, disc, ShadowStyle{});
//   paint_bevelled(canvas, disc, BevelStyle{hex(0xE0312F)});
#include <functional>
#include <vector>

#include "canvas.h"

namespace make_assets {

/// Signed distance in the shape's own y-up unit frame.
using Distance = std::function<float(Vec2)>;

struct Emblem {
  Distance distance;
  Vec2 centre_px;
  float unit_px = 1.0f;       ///< pixels per shape unit
  float extent_units = 1.0f;  ///< radius that contains the shape, to bound the work
};

/// An emblem's distance in layout pixels, sampled at the centres of the file's pixels around
/// it (more than one to a layout pixel under a PaintScale).
class SampledShape {
 public:
  SampledShape(const Emblem& emblem, float margin_px = 8.0f);

  const Emblem& emblem() const { return emblem_; }
  /// In layout pixels.
  PixelRect area() const { return area_; }
  /// The file's pixel holding `p_px`, a layout position.
  int column_of(float x_px) const { return static_cast<int>(x_px * scale_); }
  int row_of(float y_px) const { return static_cast<int>(y_px * scale_); }
  /// At the centre of the file's pixel (x, y); off the grid, the nearest edge sample (far
  /// outside).
  float at(int x, int y) const;
  /// Bilinear between pixel centres; `p_px` in layout pixels.
  float sample(Vec2 p_px) const;

 private:
  Emblem emblem_;
  PixelRect area_;
  float scale_ = 1.0f;
  PixelRect grid_;  // area_ in the file's pixels
  int width_ = 0;
  std::vector<float> distance_px_;
};

struct ShadowStyle {
  Vec2 offset_px{1.5f, 2.5f};  ///< down and to the right: light comes from the top left
  float blur_px = 3.5f;        ///< keep offset + blur within the SampledShape's margin
  Color colour{0.0f, 0.0f, 0.0f, 0.38f};
};

struct BevelStyle {
  Color fill;
  float outline_px = 1.6f;
  float outline_darken = 0.55f;
  float bevel_px = 5.0f;
  float bevel_strength = 0.5f;
  float gradient = 0.2f;  ///< top lighter and bottom darker by this much
};

void paint_shadow(Canvas& canvas, const SampledShape& shape, const ShadowStyle& style);
void paint_bevelled(Canvas& canvas, const SampledShape& shape, const BevelStyle& style);

}  // namespace make_assets
