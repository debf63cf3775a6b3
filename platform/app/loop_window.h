#pragma once
// What the windowed loop needs of a window: queued input, a wall clock, a way to sleep
// until input arrives, and whether presenting waits for the display. The SDL window
// provides it through SdlLoopWindow; tests drive the same loop with a fake clock.
#include <optional>
#include <string>
#include <vector>

#include "platform/app/script.h"
#include "platform/app/window_settings.h"
#include "platform/backends/sdl/window/sdl_window.h"
#include "platform/core/input_event.h"
#include "platform/core/time.h"

namespace platform {

class LoopWindow {
 public:
  virtual ~LoopWindow() = default;
  /// Appends the events queued since the last call, without blocking.
  virtual void poll(std::vector<InputEvent>& out) = 0;
  /// Blocks until an event arrives or `timeout` has passed.
  virtual void wait_for_event(Micros timeout) = 0;
  /// Monotonic wall time.
  virtual Micros now() const = 0;
  /// True when the window claims that presenting waits for the display's refresh.
  virtual bool vsync() const = 0;
  /// Plugs, presses (down, then up) or unplugs the scripted controller through the
  /// window's own controller layer, appending the events that layer reported; a message
  /// when it cannot.
  virtual std::optional<std::string> drive_scripted_pad(const PadCommand& command,
                                                        std::vector<InputEvent>& out) {
    (void)command;
    (void)out;
    return "this window has no controllers";
  }
};

/// The SDL window, which also keeps its size and state, with the player's `preferences`,
/// in the settings file when given a keeper: after each poll, and waking from a wait when a
/// write falls due.
class SdlLoopWindow final : public LoopWindow {
 public:
  explicit SdlLoopWindow(sdl::SdlWindow& window, SettingsKeeper* settings = nullptr,
                         const Preferences* preferences = nullptr)
      : window_(window), settings_(settings), preferences_(preferences) {}
  void poll(std::vector<InputEvent>& out) override;
  void wait_for_event(Micros timeout) override;
  Micros now() const override { return window_.now(); }
  bool vsync() const override { return window_.vsync(); }
  std::optional<std::string> drive_scripted_pad(const PadCommand& command,
                                                std::vector<InputEvent>& out) override;

 private:
  sdl::SdlWindow& window_;
  SettingsKeeper* settings_;
  const Preferences* preferences_;
};

}  // namespace platform
