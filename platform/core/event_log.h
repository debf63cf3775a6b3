#pragma once
// The record of what happened, in order, for scripted play: "anim PATH NAME",
// "sound PATH", "signal NAME", "screen PATH", "write FILE". Only a script reads it, so a
// program played by a person records nothing, and a script that never asks keeps only
// the latest events.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class EventLog {
 public:
  /// Far more than many boards make; past it the oldest half goes.
  static constexpr std::size_t kMaxEvents = 65'536;

  void add(std::string event) {
    if (!recording_) return;
    if (events_.size() >= kMaxEvents)
      events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
    events_.push_back(std::move(event));
  }
  /// Everything since the previous take, oldest first.
  std::vector<std::string> take() { return std::exchange(events_, {}); }
  const std::vector<std::string>& pending() const { return events_; }
  /// Off: nothing is recorded, and what was is dropped.
  void set_recording(bool on) {
    recording_ = on;
    if (!on) events_.clear();
  }

 private:
  std::vector<std::string> events_;
  bool recording_ = true;
};

}  // namespace platform
