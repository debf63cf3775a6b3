#pragma once
// The services a screen reaches through any of its elements: screens, time, random
// numbers, per-user files, the backend, the event record, the game's standard output, and
// the player's options.
#include <string_view>

#include "platform/core/backend.h"
#include "platform/core/event_log.h"
#include "platform/core/line_out.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "platform/core/screen_manager.h"
#include "platform/core/user_files.h"

namespace platform {

class Platform {
 public:
  Platform(Backend& backend, UserFiles files, Random random, LineOut& out);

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
  bool output_failed() const { return out_.failed(); }

  const Preferences& preferences() const { return preferences_; }
  /// What the screens show: the player's choice of motion, else the desktop's.
  Motion motion() const { return preferences_.motion.value_or(desktop_motion_); }
  /// The desktop's wish, for a player who has not chosen; full until told.
  void set_desktop_motion(Motion motion) { desktop_motion_ = motion; }
  /// All of them at once, as kept from the last run: the volume to the backend, the
  /// language to every text from now on. Before the first screen; no screen is told.
  void set_preferences(Preferences preferences);
  // Each of these changes one option and tells the current screen, which shows it at once.
  void set_volume(int percent);
  void set_motion(Motion motion);
  void set_language(std::string language);
  bool fullscreen() const { return backend_.fullscreen(); }
  void set_fullscreen(bool on);

  /// The game asks to end, as closing the window does; the loop ends after this step.
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

 private:
  void tell_screen();

  Backend& backend_;
  EventLog events_;
  UserFiles files_;
  Random random_;
  LineOut& out_;
  ScreenManager screens_;
  Micros now_ = 0;
  std::int64_t steps_ = 0;
  Preferences preferences_;
  Motion desktop_motion_ = Motion::Full;
  bool quit_requested_ = false;
};

}  // namespace platform
