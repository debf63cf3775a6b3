#include "platform/core/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/core/file_io.h"

namespace platform {

namespace {

constexpr long kPauseNanos = 10'000'000;

bool is_busy(int error) { return error == EWOULDBLOCK || error == EAGAIN || error == EACCES; }

// 0 or the errno value. Locks of the open file, not of the process: two in one process
// exclude each other too, and no other descriptor's close lets go of one.
int write_lock(int fd) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;  // from 0 for a length of 0: the whole file
  if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) return 0;
  if (errno != EINVAL) return errno;
  return ::fcntl(fd, F_SETLK, &whole) == 0 ? 0 : errno;  // a kernel or file system without them
}

// O_NOFOLLOW: a link planted at the name never leads the lock into another file;
// O_NONBLOCK: a FIFO there is refused (ENXIO, as anything but a regular file) unopened.
int open_lock_file(const std::filesystem::path& path, int& error) {
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string lock_file_name(std::string_view name) {
  std::string lock = ".";
  return lock.append(name).append(".lock");
}

FileLock::FileLock(const std::filesystem::path& file, int tries) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  path_ = folder / lock_file_name(file.filename().string());
  fd_ = open_lock_file(path_, error_);
  if (fd_ < 0) return;
  folder_fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int attempt = 0;; ++attempt) {
    error_ = try_once();
    held_ = error_ == 0;
    if (held_ || !(is_busy(error_) || error_ == EINTR) || attempt + 1 >= tries) break;
    const timespec pause{0, kPauseNanos};
    ::nanosleep(&pause, nullptr);
  }
  if (is_busy(error_)) error_ = EWOULDBLOCK;
}

// Both locks or neither: one held alone would keep the other game waiting for nothing.
int FileLock::try_once() {
  if (const int error = write_lock(fd_); error != 0) return error;
  // The old games' lock. A folder that does not open or lock (no read permission, NFS)
  // was never theirs to lock either.
  if (folder_fd_ < 0 || ::flock(folder_fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
    return 0;
  }
  struct flock whole {};
  whole.l_type = F_UNLCK;
  whole.l_whence = SEEK_SET;
  if (::fcntl(fd_, F_OFD_SETLK, &whole) != 0) ::fcntl(fd_, F_SETLK, &whole);
  return EWOULDBLOCK;
}

bool FileLock::busy() const { return error_ == EWOULDBLOCK; }

std::string FileLock::why() const {
  switch (error_) {
    case 0:
      return "";
    case EWOULDBLOCK:
      return "another game holds it";
    case ELOOP:
      return "it is a link";
    case EISDIR:
      return "it is a folder";
    case ENXIO:
      return "not a regular file";
    default:
      return file_io::describe(error_);
  }
}

FileLock::~FileLock() {
  // Closing the only descriptors lets go of both locks.
  if (folder_fd_ >= 0) ::close(folder_fd_);
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
