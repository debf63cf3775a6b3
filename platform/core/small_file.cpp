#include "platform/core/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace platform {
namespace {

SmallFile fault(SmallFile::Fault kind, std::string error) {
  SmallFile out;
  out.fault = kind;
  out.error = std::move(error);
  return out;
}

SmallFile too_large(std::size_t max_bytes) {
  return fault(SmallFile::Fault::TooLarge, "larger than " + std::to_string(max_bytes) + " bytes");
}

// The size stat gave is only a hint: a file may grow while it is read, so the cap holds
// on what arrives, and one byte past it tells a file too large.
SmallFile read_all(int fd, std::size_t size_hint, std::size_t max_bytes) {
  std::string text(std::min(size_hint, max_bytes) + 1, '\0');
  std::size_t have = 0;
  while (true) {
    if (have == text.size()) {
      if (have > max_bytes) return too_large(max_bytes);
      text.resize(std::min(text.size() * 2, max_bytes + 1));
    }
    const ssize_t got = ::read(fd, text.data() + have, text.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fault(SmallFile::Fault::Unreadable, std::strerror(errno));
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  text.resize(have);
  SmallFile out;
  out.text = std::move(text);
  return out;
}

SmallFile read_open(int fd, std::size_t max_bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fault(SmallFile::Fault::Unreadable, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fault(SmallFile::Fault::NotRegular, "not a regular file");
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > max_bytes) return too_large(max_bytes);
  return read_all(fd, static_cast<std::size_t>(size), max_bytes);
}

}  // namespace

SmallFile read_small_file(const std::filesystem::path& file, std::size_t max_bytes) {
  // Non-blocking, or opening a FIFO would wait for a writer that never comes; a regular
  // file reads the same either way.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    return fault(error == ENOENT ? SmallFile::Fault::Missing : SmallFile::Fault::Unreadable,
                 std::strerror(error));
  }
  SmallFile out = read_open(fd, max_bytes);
  ::close(fd);
  return out;
}

}  // namespace platform
