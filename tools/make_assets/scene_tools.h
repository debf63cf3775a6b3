#pragma once
// Building blocks for the full-screen backdrops, chosen to be cheap per pixel: a backdrop has
// sixty times the pixels of a card face and is painted at every build.
//
//   const Profile hills = profile(kSceneWidth, [](float x) { return 500 + 40 * std::sin(x / 90);
//   }); fill(canvas, [&](Vec2 p) { return mix(sky, ground, below(p, hills)); });
#include <cmath>
#include <vector>

#include "canvas.h"
#include "noise.h"
#include "scenes.h"

namespace make_assets {

/// The backdrop's size in the painters' own floats.
inline constexpr float kW = kSceneWidth;
inline constexpr float kH = kSceneHeight;

/// A skyline: its height in pixels (y down) for every column of the image.
using Profile = std::vector<float>;

template <class HeightAt>
Profile profile(int width, HeightAt&& height_at) {
  Profile out(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    out[static_cast<std::size_t>(x)] = height_at(static_cast<float>(x) + 0.5f);
  }
  return out;
}

/// How much of the pixel at `p` lies below the skyline, anti-aliased over a pixel.
inline float below(Vec2 p, const Profile& skyline) {
  return clamp01(p.y - skyline[static_cast<std::size_t>(p.x)] + 0.5f);
}

/// Sets every pixel to `colour_at(pixel centre)`, opaque; faster than blending a full frame.
template <class ColourAt>
void fill(Canvas& c, ColourAt&& colour_at) {
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      c.at(x, y) = with_alpha(colour_at(centre), 1.0f);
    }
  }
}

/// A smooth field evaluated every `step_px` pixels and read back bilinearly: fractal noise at
/// every pixel would cost most of the generator's run time, and these fields have no fine detail.
class CoarseField {
 public:
  template <class ValueAt>
  CoarseField(int width, int height, int step_px, ValueAt&& value_at)
      : step_(static_cast<float>(step_px)),
        columns_(width / step_px + 2),
        rows_(height / step_px + 2) {
    values_.reserve(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    for (int y = 0; y < rows_; ++y) {
      for (int x = 0; x < columns_; ++x) {
        values_.push_back(
            value_at(Vec2{static_cast<float>(x) * step_, static_cast<float>(y) * step_}));
      }
    }
  }

  float at(Vec2 p) const {
    const float fx = std::min(p.x / step_, static_cast<float>(columns_ - 1) - 0.001f);
    const float fy = std::min(p.y / step_, static_cast<float>(rows_ - 1) - 0.001f);
    const int x = static_cast<int>(fx);
    const int y = static_cast<int>(fy);
    const float tx = fx - static_cast<float>(x);
    const float ty = fy - static_cast<float>(y);
    const auto v = [&](int cx, int cy) {
      return values_[static_cast<std::size_t>(cy) * static_cast<std::size_t>(columns_) +
                     static_cast<std::size_t>(cx)];
    };
    const float top = v(x, y) + (v(x + 1, y) - v(x, y)) * tx;
    const float bottom = v(x, y + 1) + (v(x + 1, y + 1) - v(x, y + 1)) * tx;
    return top + (bottom - top) * ty;
  }

 private:
  float step_;
  int columns_;
  int rows_;
  std::vector<float> values_;
};

/// A soft round light: 1 at `centre`, falling off smoothly to 0 at `radius`.
inline float glow(Vec2 p, Vec2 centre, float radius) {
  const float t = clamp01(1.0f - length(p - centre) / radius);
  return t * t;
}

/// Calls `paint_one(position, size)` for features scattered one per `cell_px` square, present
/// in a `share` of the cells, whose centres lie in the rows [top_px, bottom_px); `size` is
/// random in [0, 1). Features are painted as small sprites: evaluating a scatter at every
/// pixel of the frame would cost more than the rest of the backdrop.
template <class PaintOne>
void scatter(const Canvas& c, float cell_px, float share, std::uint32_t seed, float top_px,
             float bottom_px, PaintOne&& paint_one) {
  const int columns = static_cast<int>(std::ceil(static_cast<float>(c.width()) / cell_px));
  const int rows = static_cast<int>(std::ceil(static_cast<float>(c.height()) / cell_px));
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const std::uint32_t where = hash_bits(x, y, seed);
      const std::uint32_t what = hash_bits(x, y, seed + 1u);
      if (tenth_bits(what, 0) > share) continue;
      const Vec2 at{(static_cast<float>(x) + tenth_bits(where, 0)) * cell_px,
                    (static_cast<float>(y) + tenth_bits(where, 10)) * cell_px};
      if (at.y >= top_px && at.y < bottom_px) paint_one(at, tenth_bits(what, 10));
    }
  }
}

/// Soft round lights of `radius_px` (half to one and a half of it), in `colour`.
inline void scatter_lights(Canvas& c, float cell_px, float share, float radius_px, Color colour,
                           std::uint32_t seed, float top_px, float bottom_px) {
  scatter(c, cell_px, share, seed, top_px, bottom_px, [&](Vec2 at, float size) {
    const float r = radius_px * (0.5f + size);
    c.paint(around(at, r), [&](Vec2 p) { return with_alpha(colour, colour.a * glow(p, at, r)); });
  });
}

}  // namespace make_assets
