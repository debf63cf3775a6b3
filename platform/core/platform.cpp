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

void Platform::frame(Micros dt) {
  now_ += dt;
  screens_.advance(dt);
}

void Platform::print_line(std::string_view line) {
  out_ << line << '\n';
  out_.flush();
}

}  // namespace platform
