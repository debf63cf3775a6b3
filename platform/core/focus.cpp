#include "platform/core/focus.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr double kAcrossWeight = 2;
constexpr double kRingGapPx = 4;
constexpr double kRingWidthPx = 4;
constexpr Color kRingColor{255, 214, 64, 255};

// The arrow as a unit step in screen space (y grows downward).
Vec2 direction_of(Key arrow) {
  switch (arrow) {
    case Key::Left:
      return {-1, 0};
    case Key::Right:
      return {1, 0};
    case Key::Up:
      return {0, -1};
    default:
      return {0, 1};
  }
}

}  // namespace

Element* nearest_in_direction(const std::vector<Element*>& candidates, Vec2 from, Key arrow) {
  const Vec2 way = direction_of(arrow);
  Element* best = nullptr;
  double best_score = std::numeric_limits<double>::infinity();
  for (Element* candidate : candidates) {
    const Vec2 offset = candidate->screen_rect().centre() - from;
    const double along = offset.x * way.x + offset.y * way.y;
    // Half a pixel: an element beside the start on the other axis is not "that way".
    if (along < 0.5) continue;
    const double across = std::abs(offset.x * way.y - offset.y * way.x);
    const double score = along + kAcrossWeight * across;
    if (score < best_score) {
      best_score = score;
      best = candidate;
    }
  }
  return best;
}

Vec2 focus_entry_point(Vec2 viewport, Key arrow) {
  const Vec2 middle{viewport.x / 2, viewport.y / 2};
  switch (arrow) {
    case Key::Left:
      return {viewport.x, middle.y};
    case Key::Right:
      return {0, middle.y};
    case Key::Up:
      return {middle.x, viewport.y};
    default:
      return {middle.x, 0};
  }
}

void draw_focus_ring(DrawList& out, Rect around) {
  const double left = around.x - kRingGapPx - kRingWidthPx;
  const double top = around.y - kRingGapPx - kRingWidthPx;
  const double width = around.w + 2 * (kRingGapPx + kRingWidthPx);
  const double height = around.h + 2 * (kRingGapPx + kRingWidthPx);
  for (const Rect bar : {Rect{left, top, width, kRingWidthPx},
                         Rect{left, top + height - kRingWidthPx, width, kRingWidthPx},
                         Rect{left, top, kRingWidthPx, height},
                         Rect{left + width - kRingWidthPx, top, kRingWidthPx, height}}) {
    out.commands.emplace_back(DrawRect{bar, kRingColor, 0});
  }
}

}  // namespace platform
