/*
 * Appends a panel to the draw list, the larger rim rectangle first so that the fill lies over its
 * middle.
 */
#include "platform/core/panel.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kOutlinePx = 3;

}  // namespace

void Panel::draw(DrawList& out, const Transform& at) const {
  const Rect rect = at.apply(local_rect());
  const double factor = std::min(at.scale.x, at.scale.y);
  if (outline.a > 0) {
    const double rim = kOutlinePx * factor;
    const Rect around{rect.x - rim, rect.y - rim, rect.w + 2 * rim, rect.h + 2 * rim};
    // The radius grows by the rim's width too, which keeps both corner curves concentric.
    out.commands.emplace_back(
        DrawRect{around, faded(outline, at.alpha), (corner_radius + kOutlinePx) * factor});
  }
  out.commands.emplace_back(DrawRect{rect, faded(color, at.alpha), corner_radius * factor});
}

}  // namespace platform
