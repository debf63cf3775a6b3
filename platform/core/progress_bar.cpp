/*
 * Draws the bar as a full-width back with the filled part over it, both sharing one corner radius;
 * ratio() turns the value into that part's width.
 */
#include "platform/core/progress_bar.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kCornerRadiusPx = 6;

}  // namespace

double ProgressBar::ratio() const {
  const double range = max_value - min_value;
  // An empty range is full once the value reaches it, rather than a division by zero.
  if (!(range > 0)) return value >= max_value ? 1 : 0;
  const double share = (value - min_value) / range;
  // An infinite value over an infinite range gives NaN, which clamp would let through.
  return std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0);
}

void ProgressBar::draw(DrawList& out, const Transform& at) const {
  const double radius = std::min(kCornerRadiusPx, size.y / 2) * std::min(at.scale.x, at.scale.y);
  out.commands.emplace_back(
      DrawRect{at.apply(Rect{0, 0, size.x, size.y}), faded(back, at.alpha), radius});
  // With a range of 0 to 100, value 25 on a bar 200 wide fills 50.
  const double filled = size.x * ratio();
  if (filled <= 0) return;
  out.commands.emplace_back(DrawRect{at.apply(Rect{0, 0, filled, size.y}),
                                     faded(warning_shown() ? warning : fill, at.alpha), radius});
}

void ProgressBar::describe(Json& out) const {
  Element::describe(out);
  out["value"] = value;
}

}  // namespace platform
