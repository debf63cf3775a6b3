#pragma once
// The real window: SDL video, renderer, images, fonts and audio behind the core's Backend,
// plus the event pump and the wall clock that the windowed loop needs.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/input_event.h"
#include "platform/core/time.h"

namespace platform::sdl {

class SdlWindow {
 public:
  virtual ~SdlWindow() = default;

  /// Opens a resizable window; nullptr with a one-line reason in `error` when there is no
  /// display (or SDL cannot start). Audio opens lazily; without a device sounds are silent.
  static std::unique_ptr<SdlWindow> open(const std::string& title, Vec2 size,
                                         const std::filesystem::path& asset_root,
                                         std::string& error);

  virtual Backend& backend() = 0;
  /// Appends the events queued since the last call, without blocking.
  virtual void poll(std::vector<InputEvent>& out) = 0;
  /// Blocks until an event arrives or `timeout` has passed.
  virtual void wait_for_event(Micros timeout) = 0;
  /// Wakes a wait_for_event() from another thread (a script line arrived).
  virtual void wake() = 0;
  /// Monotonic wall time since open().
  virtual Micros now() const = 0;
  /// True when presenting waits for the display's refresh.
  virtual bool vsync() const = 0;
  /// Fills the desktop with the window, or gives it back its frame.
  virtual void toggle_fullscreen() = 0;
  /// The window's id as the X server knows it is not needed; its title is what tests find.
};

/// Renders a frame without any window, in software, and writes it as a PNG. The headless
/// backend's screenshots go through this. `scale` > 1 renders as a HiDPI display would:
/// size times scale pixels, every coordinate and text size times scale. The images in
/// `told` were refused and told by the caller: they are drawn as missing, not told again.
bool write_png_software(const DrawList& frame, Vec2 size, const std::filesystem::path& asset_root,
                        const std::string& file, double scale = 1,
                        const std::vector<std::string>& told = {});

}  // namespace platform::sdl
