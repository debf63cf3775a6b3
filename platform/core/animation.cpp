#include "platform/core/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/element.h"
#include "platform/core/tween.h"

namespace platform {
namespace {

// The share of the way from one key to the next at `share` of the time between them.
double eased(Interpolation interpolation, double share) {
  switch (interpolation) {
    case Interpolation::EaseIn:
      return share * share * share;
    case Interpolation::EaseOut:
      return 1 - std::pow(1 - share, 3);
    case Interpolation::BackOut: {
      // The usual overshoot constant: about 10% past the key at its widest.
      constexpr double kOvershoot = 1.70158;
      const double rest = share - 1;
      return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
    }
    default:
      return share;
  }
}

}  // namespace

double Track::value_at(Micros t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().at) return keys.front().value;
  if (t >= keys.back().at) return keys.back().value;
  // Here front().at < t < back().at, so `next` is a real key strictly later than `prev`.
  const auto next = std::upper_bound(
      keys.begin(), keys.end(), t, [](Micros when, const Keyframe& key) { return when < key.at; });
  const auto prev = next - 1;
  const Micros span = next->at - prev->at;
  const Micros into = t - prev->at;
  switch (interpolation) {
    case Interpolation::Discrete:
      return prev->value;
    case Interpolation::Sine:
      return ease_sine_in_out(prev->value, next->value, into, span);
    case Interpolation::Linear:
    case Interpolation::EaseIn:
    case Interpolation::EaseOut:
    case Interpolation::BackOut:
      break;
  }
  const double share = eased(interpolation, static_cast<double>(into) / static_cast<double>(span));
  return prev->value + (next->value - prev->value) * share;
}

void apply_property(Element& element, Property property, double value) {
  switch (property) {
    case Property::PositionX:
      element.position.x = value;
      break;
    case Property::PositionY:
      element.position.y = value;
      break;
    case Property::ScaleX:
      element.scale.x = value;
      break;
    case Property::ScaleY:
      element.scale.y = value;
      break;
    case Property::Alpha:
      element.alpha = value;
      break;
    case Property::Visible:
      element.set_visible(value >= 0.5);
      break;
    case Property::Z:
      element.z = static_cast<int>(std::lround(value));
      break;
  }
}

}  // namespace platform
