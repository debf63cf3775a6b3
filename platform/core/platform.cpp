#include "platform/core/platform.h"

namespace platform {

Platform::Platform(Backend& backend, UserFiles files, Random random, std::ostream& out)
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
  ++steps_;
}

void Platform::frame(Micros dt) {
  now_ += dt;
  if (!screens_.advance(dt)) now_ -= dt;  // refused: called from inside a handler
}

bool Platform::print_line(std::string_view line) {
  out_ << line << '\n';
  out_.flush();
  return static_cast<bool>(out_);
}

}  // namespace platform
