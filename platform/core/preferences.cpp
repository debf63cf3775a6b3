/*
 * Converts the player's options between their stored, desktop and offered forms.
 */
#include "platform/core/preferences.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::string_view motion_name(Motion motion) { return motion == Motion::Calm ? "calm" : "full"; }

std::optional<Motion> motion_named(std::string_view name) {
  if (name == "full") return Motion::Full;
  if (name == "calm") return Motion::Calm;
  return std::nullopt;
}

Motion motion_for_desktop(std::optional<bool> animations_enabled) {
  // An empty optional does not equal false, so a silent desktop gives Full.
  return animations_enabled == false ? Motion::Calm : Motion::Full;
}

int offered_volume(double percent) {
  if (std::isnan(percent)) return kFullVolume;
  // Clamped, then rounded to a step: 47 becomes 4.7, then 5, giving 50; 250 gives 100.
  const double steps = std::round(std::clamp(percent, 0.0, double{kFullVolume}) / kVolumeStep);
  return static_cast<int>(steps) * kVolumeStep;
}

}  // namespace platform
