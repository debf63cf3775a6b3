/*
 * Cuts a byte stream into lines, blocking in poll only when the buffer holds no complete line. The
 * buffer and `start_` carry what was read ahead from one call to the next.
 */
#include "platform/app/script_reader.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace platform {

ScriptInput ScriptReader::next(std::string& line) {
  while (true) {
    const std::size_t newline = buffer_.find('\n', start_);
    const std::size_t length = (newline == std::string::npos ? buffer_.size() : newline) - start_;
    // Checked on unfinished lines too, so input without a newline cannot grow the buffer without
    // end.
    if (length > kMaxScriptLineBytes) return ScriptInput::TooLong;
    if (newline != std::string::npos) {
      line.assign(buffer_, start_, length);
      start_ = newline + 1;
      return ScriptInput::Line;
    }
    if (ended_) {
      if (start_ == buffer_.size()) return ScriptInput::End;
      line.assign(buffer_, start_);
      start_ = buffer_.size();
      return ScriptInput::Line;
    }
    buffer_.erase(0, start_);
    start_ = 0;
    std::array<pollfd, 2> watch{{{fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}}};
    if (::poll(watch.data(), stop_fd_ >= 0 ? 2 : 1, -1) < 0 && errno != EINTR) {
      return ScriptInput::Unreadable;
    }
    // A stop wins over input that is waiting, and an unfinished line in the buffer is not handed
    // out.
    if (watch[1].revents != 0) return ScriptInput::End;
    if (watch[0].revents == 0) continue;
    std::array<char, 4096> chunk{};
    const ssize_t got = ::read(fd_, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ScriptInput::Unreadable;
    if (got == 0) ended_ = true;
    buffer_.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace platform
