/*
 * Stores a picture as float colours with straight alpha, blends paint into it and converts it to
 * bytes. A PaintScale sets the pixels per layout pixel while it lives, and laid_out() reads that
 * value, so the scale must be in place before the canvas is made.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace make_assets {

// The former value is kept and put back at destruction, so scales can nest.
PaintScale::PaintScale(int scale) : previous_(t_pixels_per_layout_px) {
  t_pixels_per_layout_px = static_cast<float>(scale);
}

PaintScale::~PaintScale() { t_pixels_per_layout_px = previous_; }

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

Canvas Canvas::laid_out(int width, int height, Color fill) {
  const int s = static_cast<int>(t_pixels_per_layout_px);
  return {width * s, height * s, fill};
}

// Half-opaque red over half-opaque blue gives alpha 0.75, red 0.5 / 0.75 = 0.67 and blue 0.25 /
// 0.75 = 0.33.
void Canvas::blend(int x, int y, Color s) {
  Color& d = at(x, y);
  const float sa = clamp01(s.a);
  const float out_a = sa + d.a * (1.0f - sa);
  // Both sides are fully clear, and the divisions below would be by zero.
  if (out_a <= 0.0f) {
    d = {0, 0, 0, 0};
    return;
  }
  // Straight alpha: weight each side by its own opacity before normalising.
  const float dw = d.a * (1.0f - sa);
  d.r = (s.r * sa + d.r * dw) / out_a;
  d.g = (s.g * sa + d.g * dw) / out_a;
  d.b = (s.b * sa + d.b * dw) / out_a;
  d.a = out_a;
}

std::vector<std::uint8_t> Canvas::to_rgba8() const {
  std::vector<std::uint8_t> out(pixels_.size() * 4);
  const auto byte = [](float v) {
    // Never negative, where adding a half would round the wrong way; lround is slow here.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f);
  };
  std::uint8_t* o = out.data();
  for (const Color& c : pixels_) {
    *o++ = byte(c.r);
    *o++ = byte(c.g);
    *o++ = byte(c.b);
    *o++ = byte(c.a);
  }
  return out;
}

PixelRect Canvas::clip(PixelRect r) const {
  // A rectangle wholly off the canvas comes back with an end no greater than its start.
  return {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, width_), std::min(r.y1, height_)};
}

PixelRect around(Vec2 centre, float radius) {
  // Two pixels of margin: centre 10 and radius 3 give 5 to 15.
  const float m = radius + 2.0f;
  return {static_cast<int>(std::floor(centre.x - m)), static_cast<int>(std::floor(centre.y - m)),
          static_cast<int>(std::ceil(centre.x + m)), static_cast<int>(std::ceil(centre.y + m))};
}

}  // namespace make_assets
