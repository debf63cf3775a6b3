#pragma once
// The headless loop: a virtual clock of fixed 1/60 s frames that moves only when the
// script asks, as fast as the machine allows.
#include <cstdint>

#include "platform/app/script_reader.h"
#include "platform/app/script_runner.h"

namespace platform {

class Platform;

class HeadlessLoop : public ScriptLoop {
 public:
  explicit HeadlessLoop(Platform& platform) : ScriptLoop(platform) {}

  void run_frames(std::int64_t count) override;
  void wait_seconds(double seconds) override;

  /// Feeds the script line by line; returns the exit status.
  int run_script(ScriptReader& script, ScriptRunner& runner);
};

/// Whole frames of 1/60 s covering `seconds`, rounded up.
std::int64_t frames_for_seconds(double seconds);

}  // namespace platform
