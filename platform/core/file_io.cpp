#include "platform/core/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace platform::file_io {

namespace {

// As the kernel does for a path: more links in a row than this is a loop.
constexpr int kMaxLinkHops = 40;

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  /// Closes now, so that a failing close is seen; 0 or its errno value.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int write_all(int fd, std::string_view text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;  // EFBIG past a file-size limit, ENOSPC, EIO
    if (wrote == 0) return EIO;
    done += static_cast<std::size_t>(wrote);
  }
  return 0;
}

// Fills `buffer` but at the end of the file; the bytes read, or -1.
ssize_t read_full(int fd, char* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, buffer + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

std::string describe(int error) { return std::generic_category().message(error); }

fs::path final_target(fs::path path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    const fs::path to = fs::read_symlink(path, error);
    if (error) return path;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return path;  // a loop: opening it fails, and says so
}

ReadResult read_bounded(const fs::path& path, std::size_t max_bytes, std::string& text,
                        struct stat& info, std::string& why) {
  // O_NONBLOCK: opening a FIFO for reading waits for a writer otherwise.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    // A path through a file rather than a folder has no file at its end either.
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::kMissing;
    why = describe(errno);
    return ReadResult::kUnreadable;
  }
  if (::fstat(fd.get(), &info) != 0) {
    why = describe(errno);
    return ReadResult::kUnreadable;
  }
  if (!S_ISREG(info.st_mode)) {
    why = S_ISDIR(info.st_mode) ? "it is a folder" : "not a regular file";
    return ReadResult::kUnreadable;
  }
  if (static_cast<std::size_t>(info.st_size) > max_bytes) return ReadResult::kTooLarge;
  text.clear();
  // One byte past the limit tells a file that grew since the fstat.
  std::array<char, 16384> buffer{};
  while (text.size() <= max_bytes) {
    const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      why = describe(errno);
      return ReadResult::kUnreadable;
    }
    if (got == 0) return ReadResult::kText;
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
  return ReadResult::kTooLarge;
}

int write_all_synced(int fd, std::string_view text) {
  const int error = write_all(fd, text);
  if (error != 0) return error;
  return ::fsync(fd) == 0 ? 0 : errno;
}

int copy_new(const fs::path& from, const fs::path& to, mode_t mode) {
  Fd in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (in.get() < 0) return errno;
  Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode));
  if (out.get() < 0) return errno;
  std::array<char, 65536> buffer{};
  int error = 0;
  while (error == 0) {
    const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      error = got < 0 ? errno : 0;
      break;
    }
    error = write_all(out.get(), std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
  if (error == 0 && ::fsync(out.get()) != 0) error = errno;
  if (const int closed = out.close(); error == 0) error = closed;
  if (error != 0) ::unlink(to.c_str());
  return error;
}

bool same_bytes(const fs::path& file, const fs::path& kept) {
  Fd one(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  Fd two(::open(kept.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
  struct stat a {};
  struct stat b {};
  if (one.get() < 0 || two.get() < 0 || ::fstat(one.get(), &a) != 0 ||
      ::fstat(two.get(), &b) != 0 || !S_ISREG(a.st_mode) || !S_ISREG(b.st_mode) ||
      a.st_size != b.st_size) {
    return false;
  }
  if (a.st_dev == b.st_dev && a.st_ino == b.st_ino) return true;
  std::array<char, 16384> left{};
  std::array<char, 16384> right{};
  for (;;) {
    const ssize_t got = read_full(one.get(), left.data(), left.size());
    if (got < 0 || read_full(two.get(), right.data(), right.size()) != got) return false;
    if (got == 0) return true;
    if (!std::equal(left.begin(), left.begin() + got, right.begin())) return false;
  }
}

}  // namespace platform::file_io
