#pragma once
// An advisory lock on a folder, held while one game reads, merges and replaces a file in
// it, so two games on one folder take turns. The folder itself is locked, not a file in
// it: a rename changes the file under its name, the folder stays, and nothing is left
// behind. A lock another game keeps is waited for a bounded time only: a player's game
// must never hang on another one.
#include <filesystem>

namespace platform {

class FolderLock {
 public:
  /// Tries `tries` times, some 10 ms apart (at least once).
  FolderLock(const std::filesystem::path& folder, int tries);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return held_; }
  /// The folder, open for reading: for the flush after a rename in it.
  int fd() const { return fd_; }
  /// Why the lock is not held: an errno value, EWOULDBLOCK while another holds it.
  int error() const { return error_; }

 private:
  int fd_ = -1;
  bool held_ = false;
  int error_ = 0;
};

}  // namespace platform
