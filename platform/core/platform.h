#pragma once
// The services a screen reaches through any of its elements: screens, time, random
// numbers, per-user files, the backend, the event record and the game's standard output.
#include <ostream>
#include <string_view>

#include "platform/core/backend.h"
#include "platform/core/event_log.h"
#include "platform/core/random.h"
#include "platform/core/screen_manager.h"
#include "platform/core/user_files.h"

namespace platform {

class Platform {
 public:
  Platform(Backend& backend, UserFiles files, Random random, std::ostream& out);

  ScreenManager& screens() { return screens_; }
  const ScreenManager& screens() const { return screens_; }
  EventLog& events() { return events_; }
  Random& random() { return random_; }
  UserFiles& files() { return files_; }
  Backend& backend() { return backend_; }
  Vec2 viewport() const { return backend_.viewport(); }

  /// Game time since the process started.
  Micros now() const { return now_; }
  /// One fixed step of 1/60 s; every loop moves game time through here.
  void step();
  /// Fixed steps run since the process started.
  std::int64_t steps() const { return steps_; }
  /// One frame of any length: the clock moves by dt and the screens follow.
  void frame(Micros dt);

  /// One of the game's own lines on standard output, flushed at once; false when the
  /// output has failed, this line or an earlier one.
  bool print_line(std::string_view line);
  bool output_failed() const { return !out_; }

 private:
  Backend& backend_;
  EventLog events_;
  UserFiles files_;
  Random random_;
  std::ostream& out_;
  ScreenManager screens_;
  Micros now_ = 0;
  std::int64_t steps_ = 0;
};

}  // namespace platform
