#pragma once
// Building blocks for the full-screen backdrops, chosen to be cheap per pixel: a backdrop has
// sixty times the pixels of a card face, up to nine times that again in its larger copies,
// and is painted at every build.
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

/// A line across the backdrop: a value in layout pixels (a skyline's height, a stream's
/// column) for every pixel of the file along one side, at this thread's PaintScale. In a
/// larger copy each pixel also keeps the line at a few points across its width, so that a
/// steep slope blends sideways as well as down instead of climbing in steps; the 1x file
/// keeps the one height at each pixel's centre that it has always been painted with.
class Profile {
 public:
  Profile() = default;
  template <class ValueAt>
  Profile(int length_px, ValueAt&& value_at) : scale_(t_pixels_per_layout_px) {
    const int pixels = length_px * static_cast<int>(scale_);
    centre_.reserve(static_cast<std::size_t>(pixels));
    for (int i = 0; i < pixels; ++i)
      centre_.push_back(value_at((static_cast<float>(i) + 0.5f) / scale_));
    if (scale_ == 1.0f) return;
    across_.reserve(centre_.size() * kAcross);
    for (int i = 0; i < pixels; ++i) {
      for (std::size_t j = 0; j < kAcross; ++j) {
        const float part = (static_cast<float>(j) + 0.5f) / static_cast<float>(kAcross);
        across_.push_back(value_at((static_cast<float>(i) + part) / scale_));
      }
    }
  }

  /// At the file's pixel holding `at_px`, a layout position along the line.
  float at(float at_px) const { return centre_[index(at_px)]; }

  /// How much of the pixel at `p` lies below the line taken as a skyline, anti-aliased over
  /// one pixel of the file.
  float below(Vec2 p) const {
    const std::size_t i = index(p.x);
    if (across_.empty()) return clamp01((p.y - centre_[i]) * scale_ + 0.5f);
    float sum = 0.0f;
    for (std::size_t j = 0; j < kAcross; ++j)
      sum += clamp01((p.y - across_[i * kAcross + j]) * scale_ + 0.5f);
    return sum / static_cast<float>(kAcross);
  }

 private:
  static constexpr std::size_t kAcross = 4;

  std::size_t index(float at_px) const { return static_cast<std::size_t>(at_px * scale_); }

  float scale_ = 1.0f;
  std::vector<float> centre_;
  std::vector<float> across_;  // kAcross a pixel, larger copies only
};

template <class ValueAt>
Profile profile(int length_px, ValueAt&& value_at) {
  return Profile(length_px, value_at);
}

/// How much of the pixel at `p` lies below `skyline`.
inline float below(Vec2 p, const Profile& skyline) { return skyline.below(p); }

/// An edge the 1x painting blends as clamp01(v), `v` growing by one per layout pixel into the
/// shape: the same edge, blended over one pixel of the file at any PaintScale.
inline float crisp(float v) {
  const float s = t_pixels_per_layout_px;
  return clamp01(v * s - 0.5f * (s - 1.0f));
}

/// Sets every pixel to `colour_at(pixel centre)`, opaque; faster than blending a full frame.
/// The centres are in layout pixels, as Canvas::paint gives them.
template <class ColourAt>
void fill(Canvas& c, ColourAt&& colour_at) {
  const float scale = t_pixels_per_layout_px;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      const Vec2 centre{(static_cast<float>(x) + 0.5f) / scale,
                        (static_cast<float>(y) + 0.5f) / scale};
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
  const float scale = t_pixels_per_layout_px;
  const int columns = static_cast<int>(std::ceil(static_cast<float>(c.width()) / scale / cell_px));
  const int rows = static_cast<int>(std::ceil(static_cast<float>(c.height()) / scale / cell_px));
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
