#include "platform/app/line_queue.h"

namespace platform {

LineQueue::LineQueue(std::unique_ptr<std::istream> owned, std::istream& input,
                     std::function<void()> arrived)
    : owned_(std::move(owned)), input_(input), arrived_(std::move(arrived)) {
  reader_ = std::thread([this] { read_all(); });
}

LineQueue::~LineQueue() {
  // A reader blocked on a terminal cannot be interrupted; the process is ending anyway.
  if (reader_.joinable()) reader_.detach();
}

void LineQueue::read_all() {
  for (std::string line; std::getline(input_, line);) {
    {
      const std::lock_guard lock(mutex_);
      lines_.push_back(std::move(line));
    }
    arrived_();
  }
  {
    const std::lock_guard lock(mutex_);
    ended_ = true;
  }
  arrived_();
}

std::optional<std::string> LineQueue::pop() {
  const std::lock_guard lock(mutex_);
  if (lines_.empty()) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

bool LineQueue::finished() const {
  const std::lock_guard lock(mutex_);
  return ended_ && lines_.empty();
}

}  // namespace platform
