#include "platform/core/user_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/core/diagnostics.h"
#include "platform/core/event_log.h"
#include "platform/core/file_io.h"
#include "platform/core/file_lock.h"
#include "platform/core/new_file.h"
#include "platform/core/quoted_input.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Kept copies of damaged files, each of other bytes: past this many the folder is in no
// state to add one.
constexpr int kMaxKeptCopies = 999;

// Names are the game's own; refusing paths keeps a slip from writing outside the folder.
bool safe_name(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

fs::path folder_of(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

FileRead read_path(const fs::path& path, std::size_t max_bytes, struct stat& info) {
  FileRead read;
  read.status = file_io::read_bounded(path, max_bytes, read.text, info, read.why);
  return read;
}

// A rename needs only the folder's permission; the file's own is asked for here. A file
// with no write permission for anyone is read-only for root too, who would pass the test.
std::string why_not_writable(const fs::path& target, const struct stat& info) {
  if ((info.st_mode & 0222) == 0) return "it is read-only";
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return "";
  return errno == EACCES ? "it is read-only" : file_io::describe(errno);
}

// A rename lives in the folder's own entries; without this a power cut can undo it.
void sync_dir(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The new file beside `target`, whole and on the disk, with the old file's mode and (where
// the system allows) owner; nothing, with `error` set, and no file left, when it cannot be.
std::optional<fs::path> stage(const fs::path& target, std::string_view text, const struct stat* old,
                              int& error) {
  const std::optional<NewFile> file =
      create_new_file(folder_of(target), target.filename().string(), 0644, error);
  if (!file) return std::nullopt;
  if (old != nullptr) {
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(file->fd, old->st_uid, old->st_gid);
    }
    ::fchmod(file->fd, old->st_mode & 0777);
  }
  error = file_io::write_all_synced(file->fd, text);
  if (::close(file->fd) != 0 && error == 0) error = errno;
  if (error == 0) return file->path;
  ::unlink(file->path.c_str());
  return std::nullopt;
}

std::string kept_name(std::string_view name, int copy) {
  std::string kept(name);
  kept.append(".damaged");
  if (copy > 1) kept.append("-").append(std::to_string(copy));
  return kept;
}

// A write holds its file's lock from creating its new file to renaming it, so under the
// lock a new file of that file's name is a write that was cut off. Only regular files of
// our own with no other name go: a player's file, link or folder never matches all that.
void remove_cut_off_writes_of(const fs::path& target) {
  const std::string stem = target.filename().string();
  DIR* folder = ::opendir(folder_of(target).c_str());
  if (folder == nullptr) return;  // one that may be written but not read keeps its own
  std::vector<std::string> found;
  while (const dirent* entry = ::readdir(folder)) {
    if (is_new_file_name(entry->d_name, stem)) found.emplace_back(entry->d_name);
  }
  // Only with something to remove: a start makes no lock file for a file never written.
  // A write in progress holds the lock: a later start tidies up after it.
  if (!found.empty()) {
    const FileLock lock(target, 1);
    for (const std::string& name : found) {
      struct stat info {};
      if (lock.held() &&
          ::fstatat(::dirfd(folder), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1) {
        ::unlinkat(::dirfd(folder), name.c_str(), 0);
      }
    }
  }
  ::closedir(folder);
}

// 0 or the errno value; the staged file is gone either way.
int rename_synced(const fs::path& staged, const fs::path& target, int folder_fd) {
  if (::rename(staged.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(staged.c_str());
    return error;
  }
  ::fsync(folder_fd);
  return 0;
}

}  // namespace

UserFiles::UserFiles(fs::path dir, EventLog* log) : dir_(std::move(dir)), log_(log) {}

std::optional<fs::path> UserFiles::default_dir(std::string_view app) {
  // Relative values are invalid and ignored, as the convention asks: they would put the
  // records wherever the game happens to be started.
  if (const char* data_home = std::getenv("XDG_DATA_HOME");
      data_home != nullptr && fs::path(data_home).is_absolute()) {
    return fs::path(data_home) / app;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && fs::path(home).is_absolute()) {
    return fs::path(home) / ".local" / "share" / app;
  }
  return std::nullopt;
}

bool UserFiles::ensure_dir() const {
  if (dir_.empty()) return false;
  std::error_code error;
  fs::create_directories(dir_, error);
  if (!error && fs::is_directory(dir_, error)) return true;
  if (!error) error = std::make_error_code(std::errc::not_a_directory);
  platform::warn("cannot create data folder " + quoted_input(dir_.string()) + ": " +
                 error.message());
  return false;
}

void UserFiles::remove_cut_off_writes(const std::vector<std::string>& names) const {
  if (dir_.empty()) return;
  for (const std::string& name : names) {
    if (!safe_name(name)) continue;
    // Writes made before the name became a link were made beside it.
    remove_cut_off_writes_of(dir_ / name);
    if (const fs::path target = file_io::final_target(dir_ / name); target != dir_ / name) {
      remove_cut_off_writes_of(target);
    }
  }
}

bool UserFiles::exists(std::string_view name) const {
  std::error_code error;
  return !dir_.empty() && safe_name(name) && fs::is_regular_file(dir_ / name, error);
}

FileRead UserFiles::read(std::string_view name, std::size_t max_bytes) const {
  if (dir_.empty() || !safe_name(name)) return {};
  struct stat info {};
  return read_path(dir_ / name, max_bytes, info);
}

FileWrite UserFiles::replace(std::string_view name, std::size_t max_bytes,
                             const MakeText& make) const {
  FileWrite result;
  if (dir_.empty() || !safe_name(name)) {
    result.why = "no data folder";
    return result;
  }
  const fs::path target = file_io::final_target(dir_ / name);
  // Without a lock (none can be made, the file system serves none) the write still
  // leaves a whole file; only two games writing at once could undo one another.
  const FileLock lock(target, lock_tries_);
  if (lock.busy()) {
    result.why = "another game kept it busy";
    return result;
  }
  struct stat old {};
  const FileRead now = read_path(target, max_bytes, old);
  const bool exists = now.status != FileRead::Status::kMissing;
  if (now.status == FileRead::Status::kUnreadable) {
    result.why = "it cannot be read (" + now.why + ")";
    return result;
  }
  if (exists && !(result.why = why_not_writable(target, old)).empty()) return result;
  const Replacement next = make(now);
  Kept kept;
  if (next.keep_old && exists) {
    kept = keep_old(target, name, result.why);
    if (kept.path.empty()) return result;
  }
  int error = 0;
  const std::optional<fs::path> staged = stage(target, next.text, exists ? &old : nullptr, error);
  if (staged) error = rename_synced(*staged, target, lock.folder_fd());
  if (!staged || error != 0) {
    // The old file is still in its place: a copy kept at every attempt would pile up.
    if (kept.made) ::unlink(kept.path.c_str());
    result.why = file_io::describe(error);
    return result;
  }
  if (!lock.held() && !told_unlocked_) {
    told_unlocked_ = true;  // once: every later write would say it again
    platform::warn("cannot lock " + quoted_input(lock.path().string()) + " (" + lock.why() +
                   "); written without it, so two games at once may undo each other's changes");
  }
  if (log_ != nullptr) log_->add("write " + std::string(name));
  result.written = true;
  result.kept = kept.path;
  return result;
}

// A hard link keeps the old file whole at no cost, whatever its size; a copy serves where
// links cannot go (another file system behind a link, one without links). A copy already
// holding these bytes serves again: a write cut off after keeping would add one each time.
UserFiles::Kept UserFiles::keep_old(const fs::path& target, std::string_view name,
                                    std::string& why) const {
  fs::path unused;
  for (int copy = 1; copy <= kMaxKeptCopies; ++copy) {
    fs::path kept = dir_ / kept_name(name, copy);
    struct stat info {};
    if (::lstat(kept.c_str(), &info) == 0) {
      if (file_io::same_bytes(target, kept)) return {std::move(kept), false};
    } else if (unused.empty()) {
      unused = std::move(kept);
    }
  }
  if (unused.empty()) {
    why = "cannot keep the damaged file (too many kept already)";
    return {};
  }
  int error = ::link(target.c_str(), unused.c_str()) == 0 ? 0 : errno;
  if (error == EXDEV || error == EPERM || error == EMLINK || error == EOPNOTSUPP) {
    error = file_io::copy_new(target, unused, 0600);
  }
  if (error != 0) {
    why = "cannot keep the damaged file (" + file_io::describe(error) + ")";
    return {};
  }
  sync_dir(dir_);  // the copy must outlast the rename that follows
  return {std::move(unused), true};
}

bool UserFiles::write_text(std::string_view name, std::string_view text) const {
  return replace(name, 0, [text](const FileRead&) { return Replacement{std::string(text)}; })
      .written;
}

std::optional<fs::path> UserFiles::stage_text(std::string_view name, std::string_view text) const {
  if (dir_.empty() || !safe_name(name)) return std::nullopt;
  const fs::path target = file_io::final_target(dir_ / name);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  int error = 0;
  return stage(target, text, exists ? &old : nullptr, error);
}

bool UserFiles::commit(const fs::path& staged, std::string_view name) const {
  if (dir_.empty() || !safe_name(name)) return false;
  const fs::path target = file_io::final_target(dir_ / name);
  const int folder = ::open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int error = rename_synced(staged, target, folder);
  if (folder >= 0) ::close(folder);
  if (error != 0) return false;
  if (log_ != nullptr) log_->add("write " + std::string(name));
  return true;
}

}  // namespace platform
