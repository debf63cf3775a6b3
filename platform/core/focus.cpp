#include "platform/core/focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr double kAcrossWeight = 2;
// The ring at one window pixel per unit: a gap, then a dark edge, the bright band and a
// dark edge again. Each is a whole number of pixels at every scale, so both edges match.
constexpr double kRingGapPx = 2;
constexpr double kRingEdgePx = 1;
constexpr double kRingBandPx = 3;

struct Span {
  double from;
  double to;
};

// The rect's extent along the arrow (x for Left and Right) and across it.
Span along_of(const Rect& r, Key arrow) {
  return arrow == Key::Left || arrow == Key::Right ? Span{r.x, r.x + r.w} : Span{r.y, r.y + r.h};
}
Span across_of(const Rect& r, Key arrow) {
  return arrow == Key::Left || arrow == Key::Right ? Span{r.y, r.y + r.h} : Span{r.x, r.x + r.w};
}

// How far past `from`'s edge on the arrow's side the span starts; negative when it does not
// lie wholly past it.
double gap_ahead(Span from, Span to, Key arrow) {
  const bool forward = arrow == Key::Right || arrow == Key::Down;
  return forward ? to.from - from.to : from.from - to.to;
}

double gap_between(Span a, Span b) { return std::max({0.0, b.from - a.to, a.from - b.to}); }

double whole_px(double px) { return std::max(1.0, std::round(px)); }

}  // namespace

Element* nearest_in_direction(const std::vector<Element*>& candidates, Rect from, Key arrow) {
  const Span from_along = along_of(from, arrow);
  const Span from_across = across_of(from, arrow);
  const double from_middle = (from_across.from + from_across.to) / 2;
  Element* best = nullptr;
  double best_score = std::numeric_limits<double>::infinity();
  double best_offset = best_score;
  for (Element* candidate : candidates) {
    const Rect rect = candidate->screen_rect();
    // Half a pixel: neighbours whose edges meet still lie that way.
    const double ahead = gap_ahead(from_along, along_of(rect, arrow), arrow);
    if (ahead < -0.5) continue;
    const Span across = across_of(rect, arrow);
    const double score = std::max(ahead, 0.0) + kAcrossWeight * gap_between(from_across, across);
    const double offset = std::abs((across.from + across.to) / 2 - from_middle);
    if (score < best_score || (score == best_score && offset < best_offset)) {
      best_score = score;
      best_offset = offset;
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

void draw_focus_ring(DrawList& out, Rect around, double scale, double rounding) {
  const double gap = std::round(kRingGapPx * scale);
  const double edge = whole_px(kRingEdgePx * scale);
  const double band = whole_px(kRingBandPx * scale);
  const double width = 2 * edge + band;
  const double reach = gap + width;
  const Rect outer{around.x - reach, around.y - reach, around.w + 2 * reach, around.h + 2 * reach};
  const double radius = rounding * scale + reach;
  out.commands.emplace_back(DrawRect{outer, kFocusRingEdge, radius, width});
  const Rect inner{outer.x + edge, outer.y + edge, outer.w - 2 * edge, outer.h - 2 * edge};
  out.commands.emplace_back(DrawRect{inner, kFocusRingColor, radius - edge, band});
}

}  // namespace platform
