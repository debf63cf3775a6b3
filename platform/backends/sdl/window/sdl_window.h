#pragma once
// The real window: SDL video, renderer, images, fonts and audio behind the core's Backend,
// plus the event pump and the wall clock that the windowed loop needs.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/input_event.h"
#include "platform/core/time.h"
#include "platform/core/window_state.h"

namespace platform::sdl {

class SdlWindow {
 public:
  virtual ~SdlWindow() = default;

  /// Opens a resizable window as `start` says, its size fitted to the displays; nullptr
  /// with a one-line reason in `error` when there is no display (or SDL cannot start).
  /// Audio opens lazily; without a device sounds are silent. Gamepads are looked for once
  /// the first frame is up.
  static std::unique_ptr<SdlWindow> open(const std::string& title, const WindowState& start,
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
  /// The window's size and state now, as the next start should open it.
  virtual WindowState state() const = 0;
  /// The virtual controller of scripted play, plugged, pressed and unplugged through SDL's
  /// controller layer; what that layer reported back is appended to `out`.
  virtual std::optional<std::string> plug_virtual_pad(std::vector<InputEvent>& out) = 0;
  virtual void set_virtual_pad_button(PadButton button, bool down,
                                      std::vector<InputEvent>& out) = 0;
  virtual void unplug_virtual_pad(std::vector<InputEvent>& out) = 0;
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
