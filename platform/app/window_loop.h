#pragma once
// The windowed loop: whole fixed steps of 1/60 s taken from the wall clock, the window's
// events, optional script lines, and waiting for events instead of spinning whenever
// nothing moves and nothing is due.
#include <cstdint>
#include <optional>

#include "platform/app/loop_window.h"
#include "platform/app/script_lines.h"
#include "platform/app/script_runner.h"

namespace platform {

class Platform;

class WindowLoop : public ScriptLoop {
 public:
  WindowLoop(Platform& platform, LoopWindow& window) : ScriptLoop(platform), window_(window) {}

  void run_frames(std::int64_t count) override { frames_owed_ += count; }
  void wait_seconds(double seconds) override;

  /// Runs until the window closes or the script ends; returns the exit status.
  int run(ScriptRunner* runner, ScriptLines* lines);

 protected:
  void toggle_fullscreen() override;
  std::optional<std::string> drive_scripted_pad(const PadCommand& command) override;

 private:
  bool script_busy() const;
  /// Runs script lines until one makes the script wait; an exit status when it ends.
  std::optional<int> feed_script(ScriptRunner& runner, ScriptLines& lines);
  /// Of `late` wall time, all but a few steps is dropped, not played back.
  void drop_stall(Micros late);
  /// Runs the steps due by `now`, feeding the script between them.
  std::optional<int> catch_up(Micros now, ScriptRunner* runner, ScriptLines* lines);
  /// Dispatches the window's input; false when the window asks to close.
  bool dispatch(const std::vector<InputEvent>& events);
  /// A held direction of a pad walks on, as a held arrow key does.
  void repeat_pad();
  void present();
  void pace_or_idle();
  /// Wall time at which step `index` of this loop is due.
  Micros step_due_at(std::int64_t index) const;

  LoopWindow& window_;
  std::int64_t frames_owed_ = 0;
  Micros resume_at_ = 0;
  Micros origin_ = 0;   // wall time of step 0; moves on by every stall dropped
  Micros planned_ = 0;  // when the loop meant to start its next pass
  std::int64_t steps_ = 0;
  bool vsync_ = false;  // the window's claim, until presents show otherwise
  int fast_presents_ = 0;
  bool minimised_ = false;  // no picture is drawn while nobody can see it
};

}  // namespace platform
