#include "platform/backends/sdl/pictures/rounded_corners.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::sdl {
namespace {

void scale_alpha(PixelRows rows, int x, int y, double coverage) {
  auto* pixel = reinterpret_cast<std::uint32_t*>(rows.first + y * rows.pitch) + x;
  const auto alpha = static_cast<double>(*pixel >> 24);
  const auto scaled = static_cast<std::uint32_t>(std::lround(alpha * coverage));
  *pixel = (*pixel & 0x00ffffffu) | (scaled << 24);
}

}  // namespace

void round_corners(PixelRows rows, int width, int height, double radius_px) {
  const double radius = std::min({radius_px, width / 2.0, height / 2.0});
  if (radius <= 0) return;
  const int reach = static_cast<int>(std::ceil(radius));
  for (int y = 0; y < reach; ++y) {
    for (int x = 0; x < reach; ++x) {
      // From the pixel's centre to the circle's, as the painters measure a rounded box.
      const double dx = std::max(0.0, radius - (x + 0.5));
      const double dy = std::max(0.0, radius - (y + 0.5));
      const double coverage = std::clamp(radius - std::hypot(dx, dy) + 0.5, 0.0, 1.0);
      if (coverage >= 1) continue;
      // The middle row or column of an odd side that the corners share is cut once.
      const int right = width - 1 - x;
      const int bottom = height - 1 - y;
      scale_alpha(rows, x, y, coverage);
      if (right != x) scale_alpha(rows, right, y, coverage);
      if (bottom != y) scale_alpha(rows, x, bottom, coverage);
      if (right != x && bottom != y) scale_alpha(rows, right, bottom, coverage);
    }
  }
}

}  // namespace platform::sdl
