/*
 * Advances game time and passes option changes on. Each setter stores or forwards its value first
 * and tells the current screen last, so the screen reads the new state.
 */
#include "platform/core/platform.h"

#include "platform/core/translate.h"

namespace platform {

Platform::Platform(Backend& backend, UserFiles files, Random random, LineOut& out)
    : backend_(backend),
      files_(std::move(files)),
      random_(std::move(random)),
      out_(out),
      screens_(*this) {
  files_.set_log(&events_);
}

void Platform::step() {
  // Boundaries come from the index: a 1/60 s step is no whole number of microseconds.
  frame(frame_start_micros(steps_ + 1) - frame_start_micros(steps_));
  // Counted after the frame, so a handler running in it reads the number of steps already
  // finished.
  ++steps_;
}

void Platform::frame(Micros dt) {
  // The clock moves before the screens do: handlers read the time at the frame's end.
  now_ += dt;
  if (!screens_.advance(dt)) now_ -= dt;  // refused: called from inside a handler
}

bool Platform::print_line(std::string_view line) { return out_.write_line(line); }

void Platform::set_preferences(Preferences preferences) {
  preferences.volume = offered_volume(preferences.volume);
  preferences_ = std::move(preferences);
  backend_.set_volume(preferences_.volume);
  // An empty language leaves the one in force alone here, whereas set_language() passes it on.
  if (!preferences_.language.empty()) use_language(preferences_.language);
}

void Platform::set_volume(int percent) {
  preferences_.volume = offered_volume(percent);
  backend_.set_volume(preferences_.volume);
  tell_screen();
}

void Platform::set_motion(Motion motion) {
  preferences_.motion = motion;
  tell_screen();
}

void Platform::set_language(std::string language) {
  preferences_.language = std::move(language);
  use_language(preferences_.language);
  tell_screen();
}

void Platform::set_fullscreen(bool on) {
  backend_.set_fullscreen(on);
  tell_screen();
}

void Platform::tell_screen() {
  if (Screen* screen = screens_.current()) screen->on_preferences_changed();
}

}  // namespace platform
