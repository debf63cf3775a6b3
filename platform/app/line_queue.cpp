/*
 * A reader thread takes bytes from a descriptor, cuts them into lines and queues them for whoever
 * calls pop. The mutex guards the queue, the end state and the stop flag, while the unfinished
 * line stays local to the reader. A full queue puts the reader to sleep until a pop or the
 * destructor wakes it.
 */
#include "platform/app/line_queue.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace platform {
namespace {

// Lines read ahead of the game: enough to never keep it waiting, and a bound on memory
// when a script arrives far faster than it runs.
constexpr std::size_t kMaxWaitingLines = 1024;

}  // namespace

LineQueue::LineQueue(int fd, bool owned, std::function<void()> arrived)
    : fd_(fd), owned_(owned), arrived_(std::move(arrived)) {
  if (pipe(stop_pipe_) != 0) stop_pipe_[0] = stop_pipe_[1] = -1;
  // Started last, once the stop pipe that the reader polls is in place.
  reader_ = std::thread([this] { read_all(); });
}

LineQueue::~LineQueue() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // The reader can block in two places: this wakes it from waiting for room, the byte written
  // below from poll.
  room_.notify_all();
  if (stop_pipe_[1] >= 0) {
    const char stop = 's';
    [[maybe_unused]] const auto written = write(stop_pipe_[1], &stop, 1);
  }
  // Joined before any descriptor closes, so the reader never polls or reads a closed one.
  reader_.join();
  for (const int end : stop_pipe_) {
    if (end >= 0) close(end);
  }
  if (owned_) close(fd_);
}

// Moves whole lines from pending to the queue and leaves the unfinished tail for the next read:
// "ab\ncd" queues "ab" and keeps "cd".
bool LineQueue::push_complete_lines(std::string& pending, bool at_end, ScriptInput end) {
  std::size_t start = 0;
  {
    const std::lock_guard lock(mutex_);
    for (std::size_t newline; (newline = pending.find('\n', start)) != std::string::npos;) {
      // An overlong line stays in pending, so the size check below ends the input as TooLong;
      // lines before it remain queued.
      if (newline - start > kMaxScriptLineBytes) break;
      lines_.push_back(pending.substr(start, newline - start));
      start = newline + 1;
    }
    pending.erase(0, start);
    if (pending.size() > kMaxScriptLineBytes) {
      at_end = true;
      end = ScriptInput::TooLong;
    }
    if (at_end) {
      // A last line without a newline counts only at a clean end; after a failed read or an
      // overlong line the remainder is not queued.
      if (!pending.empty() && end == ScriptInput::End) lines_.push_back(std::move(pending));
      ended_ = true;
      end_ = end;
    }
  }
  // Called with the mutex released, so the callback may itself call pop without deadlock.
  arrived_();
  return !at_end;
}

void LineQueue::read_all() {
  std::string pending;
  std::array<char, 4096> buffer{};
  while (true) {
    {
      std::unique_lock lock(mutex_);
      // Tested before a read, not for each line, so one 4096-byte read can carry the queue past
      // the limit.
      room_.wait(lock, [this] { return stopping_ || lines_.size() < kMaxWaitingLines; });
      if (stopping_) return;
    }
    std::array<pollfd, 2> watch{{{fd_, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}}};
    if (poll(watch.data(), stop_pipe_[0] >= 0 ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // Stays zero when poll was given the input alone.
    if (watch[1].revents != 0) return;  // the queue is going away
    const ssize_t got = read(fd_, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      push_complete_lines(pending, true, ScriptInput::Unreadable);
      return;
    }
    if (got == 0) break;
    pending.append(buffer.data(), static_cast<std::size_t>(got));
    if (!push_complete_lines(pending, false, ScriptInput::End)) return;
  }
  push_complete_lines(pending, true, ScriptInput::End);
}

std::optional<std::string> LineQueue::pop() {
  const std::lock_guard lock(mutex_);
  if (lines_.empty()) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  room_.notify_one();
  return line;
}

// Holds End from the start, so it tells how the input ended only once finished is true.
ScriptInput LineQueue::end() const {
  const std::lock_guard lock(mutex_);
  return end_;
}

bool LineQueue::finished() const {
  const std::lock_guard lock(mutex_);
  return ended_ && lines_.empty();
}

}  // namespace platform
