#pragma once
// A small float RGBA image that shapes are painted into, pixel by pixel.
//
//   Canvas card(136, 204);
//   card.paint({0, 0, 136, 204}, [](Vec2 p) { return Color{...}; });  // p = pixel centre
//   std::vector<std::uint8_t> rgba = card.to_rgba8();
//
// Painting composites "source over": the callback returns a colour whose alpha already
// includes the shape's coverage of that pixel.
#include <cstdint>
#include <vector>

#include "color.h"

namespace make_assets {

/// Half-open pixel rectangle [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
};

/// While one lives, what its thread paints is `scale` times larger: painters lay out in the
/// pixels of the 1x file, and a variant for larger windows is the same painting with more
/// pixels, not a copy of the small one enlarged.
///
///   const PaintScale twice(2);
///   const Canvas back = paint_card_back();  // 272x408, edges one pixel wide
class PaintScale {
 public:
  explicit PaintScale(int scale);
  ~PaintScale();
  PaintScale(const PaintScale&) = delete;
  PaintScale& operator=(const PaintScale&) = delete;

 private:
  float previous_;
};

class Canvas {
 public:
  Canvas(int width, int height, Color fill = {0, 0, 0, 0});
  /// `width` x `height` layout pixels at this thread's PaintScale.
  static Canvas laid_out(int width, int height, Color fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  Color& at(int x, int y) { return pixels_[index(x, y)]; }
  Color at(int x, int y) const { return pixels_[index(x, y)]; }

  void blend(int x, int y, Color source);

  /// Calls `colour_at(pixel_centre)` for every pixel of `area` (clipped) and blends the result;
  /// `area` and the centres are in layout pixels (see PaintScale).
  template <class ColourAt>
  void paint(PixelRect area, ColourAt&& colour_at) {
    const float scale = t_pixels_per_layout_px;
    const int s = static_cast<int>(scale);
    const PixelRect r = clip({area.x0 * s, area.y0 * s, area.x1 * s, area.y1 * s});
    for (int y = r.y0; y < r.y1; ++y) {
      for (int x = r.x0; x < r.x1; ++x) {
        const Color c = colour_at(
            Vec2{(static_cast<float>(x) + 0.5f) / scale, (static_cast<float>(y) + 0.5f) / scale});
        if (c.a > 0.0f) blend(x, y, c);
      }
    }
  }

  /// Row-major 8-bit RGBA, rounded; what SDL surfaces and the image writers take.
  std::vector<std::uint8_t> to_rgba8() const;

 private:
  PixelRect clip(PixelRect r) const;
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

/// The pixel rectangle covering a circle of `radius` around `centre`, plus a margin.
PixelRect around(Vec2 centre, float radius);

}  // namespace make_assets
