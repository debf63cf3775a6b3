#pragma once
// The windowed loop: wall time, the window's events, optional script lines, and waiting
// for events instead of spinning whenever nothing moves and nothing is due.
#include <cstdint>

#include "platform/app/line_queue.h"
#include "platform/app/script_runner.h"
#include "platform/backends/sdl/sdl_window.h"

namespace platform {

class Platform;

class WindowLoop : public ScriptLoop {
 public:
  WindowLoop(Platform& platform, sdl::SdlWindow& window) : ScriptLoop(platform), window_(window) {}

  void run_frames(std::int64_t count) override { frames_owed_ += count; }
  void wait_seconds(double seconds) override;

  /// Runs until the window closes or the script ends; returns the exit status.
  int run(ScriptRunner* runner, LineQueue* lines);

 private:
  bool script_busy() const;
  /// Runs script lines until one makes the script wait; an exit status when it ends.
  std::optional<int> feed_script(ScriptRunner& runner, LineQueue& lines);
  bool handle_events();
  void idle_until_next_event();

  sdl::SdlWindow& window_;
  std::int64_t frames_owed_ = 0;
  Micros resume_at_ = 0;
  Micros last_frame_ = 0;
  bool script_waiting_for_lines_ = false;
};

}  // namespace platform
