#include "platform/core/slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

double Slider::value_at(double x) const {
  const Rect bar = screen_rect();
  const double share = bar.w > 0 ? std::clamp((x - bar.x) / bar.w, 0.0, 1.0) : 0.0;
  const double range = max_value - min_value;
  if (!(step > 0) || !(range > 0)) return min_value;
  return std::min(max_value, min_value + std::round(share * range / step) * step);
}

void Slider::on_pointer(PointerEvent& event) {
  // A release counts only after a press here: one that slid in from elsewhere moves nothing.
  if (event.phase == PointerEvent::Phase::Release && !event.pressed_here) return;
  const double chosen = value_at(event.pos.x);
  if (chosen == value) return;
  value = chosen;
  changed.emit(chosen);
}

}  // namespace platform
