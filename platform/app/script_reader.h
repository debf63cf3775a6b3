#pragma once
// Script lines from a file descriptor, read as they arrive, so a driver on a pipe gets its
// answer before it writes the next line. A read that fails is told apart from the end.
#include <cstddef>
#include <string>

namespace platform {

/// What the next read of a script gave.
enum class ScriptInput { Line, End, TooLong, Unreadable };

/// The longest script line taken, newline not counted: far beyond any command, and a
/// bound on what an endless line (a device of zeros) costs in memory.
inline constexpr std::size_t kMaxScriptLineBytes = std::size_t{64} * 1024;

class ScriptReader {
 public:
  /// Reads `fd`, which stays the caller's to close. Once `stop_fd` turns readable the
  /// script ends where it is, as if at its end.
  explicit ScriptReader(int fd, int stop_fd = -1) : fd_(fd), stop_fd_(stop_fd) {}

  /// The next line, without its newline, in `line`; End, TooLong or Unreadable once there
  /// is none.
  ScriptInput next(std::string& line);

 private:
  int fd_;
  int stop_fd_;
  std::string buffer_;
  std::size_t start_ = 0;  // where the next line starts in buffer_
  bool ended_ = false;
};

}  // namespace platform
