#include "platform/core/window_state.h"

#include <algorithm>

namespace platform {

PixelSize fit_to_displays(PixelSize size, const std::vector<PixelSize>& displays,
                          PixelSize opening) {
  const bool fits_one = std::any_of(displays.begin(), displays.end(), [size](PixelSize display) {
    return size.width <= display.width && size.height <= display.height;
  });
  // No display known: SDL could not say, and the window manager will have its own way.
  if (fits_one || displays.empty() || opening.width <= 0 || opening.height <= 0) return size;
  return {std::min(size.width, opening.width), std::min(size.height, opening.height)};
}

}  // namespace platform
