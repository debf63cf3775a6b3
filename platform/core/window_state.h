#pragma once
// The window as a player leaves it: its size, and whether it was maximised or filled the
// screen, so that the next start opens it the same way.
#include <vector>

namespace platform {

/// The sides a window may have: what the game can lay out, and what a display can show.
inline constexpr int kMinWindowWidth = 320;
inline constexpr int kMinWindowHeight = 240;
inline constexpr int kMaxWindowSide = 16384;

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(PixelSize, PixelSize) = default;
};

/// A size the game opens a window at, saved or asked for: each side within the bounds.
constexpr bool is_window_size(PixelSize size) {
  return size.width >= kMinWindowWidth && size.height >= kMinWindowHeight &&
         size.width <= kMaxWindowSide && size.height <= kMaxWindowSide;
}

struct WindowState {
  /// The size of the window with its frame back, neither maximised nor fullscreen: what
  /// it returns to when the player restores it.
  PixelSize size{1280, 720};
  bool maximised = false;
  bool fullscreen = false;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

/// A size that no display can hold (usable areas, in window pixels) shrinks to fit
/// `opening`, the display the window opens on; a size that fits one display stays, since
/// the player can take the window there.
PixelSize fit_to_displays(PixelSize size, const std::vector<PixelSize>& displays,
                          PixelSize opening);

}  // namespace platform
