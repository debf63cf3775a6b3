#include "platform/core/panel.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Panel::draw(DrawList& out, const Transform& at) const {
  Color shown = color;
  shown.a = static_cast<std::uint8_t>(std::lround(std::clamp(color.a * at.alpha, 0.0, 255.0)));
  out.commands.emplace_back(
      DrawRect{at.apply(local_rect()), shown, corner_radius * std::min(at.scale.x, at.scale.y)});
}

}  // namespace platform
