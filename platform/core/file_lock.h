#pragma once
// The lock of one file, held while a game reads, merges and replaces it, so two games on
// one folder take turns. It is an fcntl lock on ".NAME.lock" beside the file: a file of
// the game's own, opened for writing (a write lock asks for it; NFS serves such locks)
// and never written, so a folder that may be written but not read locks as well as any.
// The lock file stays: had it gone, a game could lock the old one while another made
// a new one. Games before it locked the folder itself with flock; that lock is taken too
// wherever the folder opens, so an old game and a new one never both hold the file, and
// it serves alone where no lock file can be made. Another game's lock is waited for a
// bounded time only: a game must never hang on one.
//
//   const FileLock lock(folder / "highscore.json", 200);
//   if (lock.busy()) return;  // another game is writing it
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// ".NAME.lock": the lock file's name for the file `name`.
std::string lock_file_name(std::string_view name);

class FileLock {
 public:
  /// Tries `tries` times, some 10 ms apart (at least once).
  FileLock(const std::filesystem::path& file, int tries);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return held_; }
  /// Another game holds it.
  bool busy() const;
  /// Why the lock is not held: an errno value, EWOULDBLOCK while another game holds it;
  /// otherwise neither lock can be had, and this is the lock file's reason.
  int error() const { return error_; }
  /// The same as a short phrase for a message ("it is a link").
  std::string why() const;
  const std::filesystem::path& path() const { return path_; }
  /// The folder open for reading, for the flush after a rename in it; -1 where it cannot be.
  int folder_fd() const { return folder_fd_; }

 private:
  int try_once();

  std::filesystem::path path_;
  int fd_ = -1;
  int folder_fd_ = -1;
  int file_error_ = 0;  // why the lock file did not open
  bool held_ = false;
  int error_ = 0;
};

}  // namespace platform
