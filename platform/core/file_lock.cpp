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

// 0, EWOULDBLOCK while another holds it, or the errno value. Locks of the open file, not
// of the process: two in one process exclude each other too, and no other descriptor's
// close lets go of one.
int write_lock(int fd) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;  // from 0 for a length of 0: the whole file
  int result = ::fcntl(fd, F_OFD_SETLK, &whole);
  // A kernel or file system without them.
  if (result != 0 && errno == EINVAL) result = ::fcntl(fd, F_SETLK, &whole);
  if (result == 0) return 0;
  return errno == EACCES || errno == EAGAIN ? EWOULDBLOCK : errno;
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

void unlock(int fd) {
  struct flock whole {};
  whole.l_type = F_UNLCK;
  whole.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &whole) != 0) ::fcntl(fd, F_SETLK, &whole);
}

}  // namespace

std::string lock_file_name(std::string_view name) {
  std::string lock = ".";
  return lock.append(name).append(".lock");
}

FileLock::FileLock(const std::filesystem::path& file, int tries) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  path_ = folder / lock_file_name(file.filename().string());
  fd_ = open_lock_file(path_, file_error_);
  folder_fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int attempt = 0;; ++attempt) {
    error_ = try_once();
    held_ = error_ == 0;
    if (error_ != EWOULDBLOCK && error_ != EINTR) break;
    if (attempt + 1 >= tries) break;
    const timespec pause{0, kPauseNanos};
    ::nanosleep(&pause, nullptr);
  }
}

// Each lock that can be had, and at least one; another game's, of either, is a wait.
int FileLock::try_once() {
  const int file = fd_ < 0 ? file_error_ : write_lock(fd_);
  if (fd_ >= 0 && (file == EWOULDBLOCK || file == EINTR)) return file;
  // A folder that does not open or lock (no read permission, NFS) was never the old
  // games' to lock either.
  const int folder = folder_fd_ < 0                                ? EBADF
                     : ::flock(folder_fd_, LOCK_EX | LOCK_NB) == 0 ? 0
                                                                   : errno;
  if (folder == EWOULDBLOCK || folder == EINTR) {
    if (file == 0) unlock(fd_);  // held alone it would keep the other game waiting for nothing
    return folder;
  }
  return file != 0 && folder != 0 ? file : 0;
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
