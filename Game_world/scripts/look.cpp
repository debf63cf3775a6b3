/*
 * Turns a window's size into a scale and a view in view units, and fits a picture over such a
 * view.
 */
#include "Game_world/scripts/look.h"

#include <algorithm>

namespace game::look {

double view_scale(Vec2 window) {
  const double shrink = std::min(window.x / kSmallestView.x, window.y / kSmallestView.y);
  if (shrink > 0 && shrink < 1) return shrink;  // a window of no size shows nothing to scale
  return std::max(1.0, std::min(window.x / kDesignView.x, window.y / kDesignView.y));
}

// A 0x0 window gets scale 1, so this never divides by zero.
Vec2 scaled_view(Vec2 window) {
  const double scale = view_scale(window);
  return {window.x / scale, window.y / scale};
}

Rect cover(Vec2 view, Vec2 image) {
  // The larger ratio leaves no gap: 1280x720 over 800x600 becomes about 1067x600, with x near
  // -133.
  const double scale = std::max(view.x / image.x, view.y / image.y);
  const Vec2 size{image.x * scale, image.y * scale};
  return {(view.x - size.x) / 2, (view.y - size.y) / 2, size.x, size.y};
}

}  // namespace game::look
