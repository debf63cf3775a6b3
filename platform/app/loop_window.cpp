/*
 * Passes the loop's calls on to the SDL window and fits the settings keeper around them.
 */
#include "platform/app/loop_window.h"

#include <algorithm>

namespace platform {

void SdlLoopWindow::poll(std::vector<InputEvent>& out) {
  window_.poll(out);
  if (settings_ != nullptr) {
    // Runs after the window's own poll, with default preferences when none were given.
    settings_->update({window_.state(), preferences_ != nullptr ? *preferences_ : Preferences{}},
                      now());
  }
}

void SdlLoopWindow::wait_for_event(Micros timeout) {
  if (settings_ != nullptr && settings_->due_at() != kNever) {
    // Shortens the wait to the next due write: a timeout of 16000 with a write due in 5000 becomes
    // 5000, and an overdue write gives 0, not a negative timeout.
    timeout = std::min(timeout, std::max<Micros>(settings_->due_at() - now(), 0));
  }
  window_.wait_for_event(timeout);
}

// Only Connect can hand back a message.
std::optional<std::string> SdlLoopWindow::drive_scripted_pad(const PadCommand& command,
                                                             std::vector<InputEvent>& out) {
  switch (command.action) {
    case PadCommand::Action::Connect:
      return window_.plug_virtual_pad(out);
    case PadCommand::Action::Disconnect:
      window_.unplug_virtual_pad(out);
      return std::nullopt;
    case PadCommand::Action::Press:
      // Two reads of the controller apart, or SDL would see no change at all.
      window_.set_virtual_pad_button(command.button, true, out);
      window_.set_virtual_pad_button(command.button, false, out);
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace platform
