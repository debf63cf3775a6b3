/*
 * Turns time asked for into whole platform steps and feeds script lines to the runner until one
 * gives an exit status, a stop is requested or the input ends.
 */
#include "platform/app/headless_loop.h"

#include <cmath>
#include <string>

#include "platform/app/stop_signals.h"
#include "platform/core/platform.h"

namespace platform {

std::int64_t frames_for_seconds(double seconds) {
  // The small allowance keeps 0.5 s at 30 frames despite binary fractions.
  return static_cast<std::int64_t>(std::ceil(seconds * kFrameHz - 1e-9));
}

// The stop request is tested before each step, so a long wait can be cut short between frames.
void HeadlessLoop::run_frames(std::int64_t count) {
  for (std::int64_t i = 0; i < count && !stop_requested(); ++i) platform_.step();
}

void HeadlessLoop::wait_seconds(double seconds) { run_frames(frames_for_seconds(seconds)); }

int HeadlessLoop::run_script(ScriptReader& script, ScriptRunner& runner) {
  std::string line;
  ScriptInput got = ScriptInput::End;
  while ((got = script.next(line)) == ScriptInput::Line) {
    if (const auto status = exit_status(runner.run_line(line))) return *status;
    if (stop_requested()) return 0;
  }
  // The runner's outcome for an ended input must carry a status, since the optional is
  // dereferenced unchecked.
  return *exit_status(runner.input_ended(got));
}

}  // namespace platform
