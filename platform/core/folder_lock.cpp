/*
 * Opens the folder and polls a non-blocking exclusive flock on that descriptor, which then stays
 * open until the destructor, whether or not the lock was had.
 */
#include "platform/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace platform {

namespace {

constexpr long kPauseNanos = 10'000'000;

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, int tries) {
  fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  for (int attempt = 0;; ++attempt) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    error_ = errno;
    if (error_ != EWOULDBLOCK && error_ != EINTR) return;
    // Checked before the sleep, so 200 tries pause at most 199 times, and zero or fewer still try
    // once.
    if (attempt + 1 >= tries) return;
    const timespec pause{0, kPauseNanos};
    ::nanosleep(&pause, nullptr);
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
}

}  // namespace platform
