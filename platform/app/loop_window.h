#pragma once
// What the windowed loop needs of a window: queued input, a wall clock, a way to sleep
// until input arrives, and whether presenting waits for the display. The SDL window
// provides it through SdlLoopWindow; tests drive the same loop with a fake clock.
#include <vector>

#include "platform/backends/sdl/sdl_window.h"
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
  /// F11 and Alt+Enter: fills the desktop with the window, or gives it back its frame.
  virtual void toggle_fullscreen() {}
};

class SdlLoopWindow final : public LoopWindow {
 public:
  explicit SdlLoopWindow(sdl::SdlWindow& window) : window_(window) {}
  void poll(std::vector<InputEvent>& out) override { window_.poll(out); }
  void wait_for_event(Micros timeout) override { window_.wait_for_event(timeout); }
  Micros now() const override { return window_.now(); }
  bool vsync() const override { return window_.vsync(); }
  void toggle_fullscreen() override { window_.toggle_fullscreen(); }

 private:
  sdl::SdlWindow& window_;
};

}  // namespace platform
