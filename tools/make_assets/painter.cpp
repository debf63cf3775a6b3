/*
 * Evaluates an emblem's distance function once per file pixel into a grid, then paints from that
 * grid. The shadow reads it between pixel centres at a shifted position, while the bevel reads
 * whole pixels and their neighbours for edges and slope. Canvas positions and distances are in
 * layout pixels; only grid indices are in file pixels.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>

namespace make_assets {

SampledShape::SampledShape(const Emblem& emblem, float margin_px)
    : emblem_(emblem),
      area_(around(emblem.centre_px, emblem.extent_units * emblem.unit_px + margin_px)),
      scale_(t_pixels_per_layout_px) {
  const int s = static_cast<int>(scale_);
  // Grid bounds are area_ times the scale: at scale 2, columns 10 to 20 become 20 to 40, end
  // exclusive.
  grid_ = {area_.x0 * s, area_.y0 * s, area_.x1 * s, area_.y1 * s};
  width_ = grid_.x1 - grid_.x0;
  distance_px_.resize(static_cast<std::size_t>(width_) *
                      static_cast<std::size_t>(grid_.y1 - grid_.y0));
  std::size_t i = 0;
  for (int y = grid_.y0; y < grid_.y1; ++y) {
    for (int x = grid_.x0; x < grid_.x1; ++x) {
      const float px = (static_cast<float>(x) + 0.5f) / scale_;
      const float py = (static_cast<float>(y) + 0.5f) / scale_;
      // Into the emblem's own frame: y is subtracted the other way round because rows grow
      // downwards while the shape's y points up.
      const Vec2 q{(px - emblem.centre_px.x) / emblem.unit_px,
                   (emblem.centre_px.y - py) / emblem.unit_px};
      distance_px_[i++] = emblem.distance(q) * emblem.unit_px;
    }
  }
}

float SampledShape::at(int x, int y) const {
  // Clamping lets callers ask for neighbours one step past the border; subtracting the origin then
  // gives a storage index.
  x = std::clamp(x, grid_.x0, grid_.x1 - 1) - grid_.x0;
  y = std::clamp(y, grid_.y0, grid_.y1 - 1) - grid_.y0;
  return distance_px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                      static_cast<std::size_t>(x)];
}

float SampledShape::sample(Vec2 p_px) const {
  const Vec2 p = p_px * scale_;
  // Samples sit at pixel centres, hence the half. At scale 1, x = 10.2 gives fx = 9 and tx = 0.7,
  // so column 10 weighs 0.7 and column 9 weighs 0.3.
  const float fx = std::floor(p.x - 0.5f);
  const float fy = std::floor(p.y - 0.5f);
  const float tx = p.x - 0.5f - fx;
  const float ty = p.y - 0.5f - fy;
  const int x = static_cast<int>(fx);
  const int y = static_cast<int>(fy);
  const float top = at(x, y) + (at(x + 1, y) - at(x, y)) * tx;
  const float bottom = at(x, y + 1) + (at(x + 1, y + 1) - at(x, y + 1)) * tx;
  return top + (bottom - top) * ty;
}

void paint_shadow(Canvas& canvas, const SampledShape& shape, const ShadowStyle& style) {
  const PixelRect a = shape.area();
  // Rounded up to whole pixels to move the painted rectangle; the sampling below still uses the
  // exact offset.
  const int dx = static_cast<int>(std::ceil(style.offset_px.x));
  const int dy = static_cast<int>(std::ceil(style.offset_px.y));
  canvas.paint({a.x0 + dx, a.y0 + dy, a.x1 + dx, a.y1 + dy}, [&](Vec2 p) {
    const float d = shape.sample(p - style.offset_px);
    const float alpha = 1.0f - smoothstep(-style.blur_px, style.blur_px, d);
    return with_alpha(style.colour, style.colour.a * alpha);
  });
}

void paint_bevelled(Canvas& canvas, const SampledShape& shape, const BevelStyle& s) {
  const Vec2 light{-0.55f, 0.835f};  // unit vector, y up: from the top left
  const Color outline = shade(s.fill, -s.outline_darken);
  const Emblem& e = shape.emblem();
  canvas.paint(shape.area(), [&](Vec2 p) {
    const int x = shape.column_of(p.x);
    const int y = shape.row_of(p.y);
    const float d = shape.at(x, y);
    if (d > 1.0f) return Color{0, 0, 0, 0};
    const float down = clamp01(0.5f + 0.5f * (p.y - e.centre_px.y) / (e.extent_units * e.unit_px));
    Color c = mix(shade(s.fill, s.gradient), shade(s.fill, -s.gradient), down);
    // Only the band just inside the outline is tilted, like a coin's raised rim.
    const float rim = 1.0f - smoothstep(0.0f, s.bevel_px, -d - s.outline_px);
    // With the default style, rim falls from 1 at d = -1.6 to 0 at d = -6.6, so deeper pixels skip
    // the slope.
    if (rim > 0.0f) {
      // Differences across the pixel point outwards, towards growing distance; y is taken upper
      // minus lower to match the y-up light.
      const Vec2 g{shape.at(x + 1, y) - shape.at(x - 1, y),
                   shape.at(x, y - 1) - shape.at(x, y + 1)};
      const float n = length(g);
      if (n > 0.0f) c = shade(c, dot(g / n, light) * rim * s.bevel_strength);
    }
    c = mix(outline, c, coverage(d + s.outline_px));
    return with_alpha(c, coverage(d));
  });
}

}  // namespace make_assets
