#pragma once
// The record of what happened, in order, for scripted play: "anim PATH NAME",
// "sound PATH", "signal NAME", "screen PATH", "write FILE".
#include <string>
#include <utility>
#include <vector>

namespace platform {

class EventLog {
 public:
  void add(std::string event) { events_.push_back(std::move(event)); }
  /// Everything since the previous take, oldest first.
  std::vector<std::string> take() { return std::exchange(events_, {}); }
  const std::vector<std::string>& pending() const { return events_; }

 private:
  std::vector<std::string> events_;
};

}  // namespace platform
