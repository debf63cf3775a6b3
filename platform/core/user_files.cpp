#include "platform/core/user_files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "platform/core/event_log.h"
#include "platform/core/quoted_input.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Names are the game's own; refusing paths keeps a slip from writing outside the folder.
bool safe_name(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

// One descriptor from open to fsync: the bytes are on the disk before the rename can make
// them the record. Short writes and interrupted calls are retried.
bool write_synced(const fs::path& file, std::string_view text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < text.size();) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    ok = wrote > 0;
    if (ok) done += static_cast<std::size_t>(wrote);
  }
  ok = ok && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

// A rename lives in the folder's own entries; without this a power cut can undo it.
void sync_dir(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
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
  if (!error && fs::is_directory(dir_, error)) {
    remove_dead_temporaries();
    return true;
  }
  if (!error) error = std::make_error_code(std::errc::not_a_directory);
  std::cerr << "memory-run: cannot create data folder " << quoted_input(dir_.string()) << ": "
            << error.message() << "\n";
  return false;
}

// "NAME.tmp-PID" is a write in progress while PID runs; once PID is gone it will never be
// renamed, and each kill would leave one more.
void UserFiles::remove_dead_temporaries() const {
  std::error_code error;
  for (auto entry = fs::directory_iterator(dir_, error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename();
    const std::size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark + 5 == name.size()) continue;
    const std::string digits = name.substr(mark + 5);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    fs::remove(entry->path(), ignored);
  }
}

bool UserFiles::exists(std::string_view name) const {
  std::error_code error;
  return !dir_.empty() && safe_name(name) && fs::is_regular_file(dir_ / name, error);
}

std::optional<std::string> UserFiles::read_text(std::string_view name) const {
  if (!exists(name)) return std::nullopt;
  std::ifstream in(dir_ / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

bool UserFiles::write_text(std::string_view name, std::string_view text) const {
  const std::optional<fs::path> staged = stage_text(name, text);
  return staged && commit(*staged, name);
}

std::optional<fs::path> UserFiles::stage_text(std::string_view name, std::string_view text) const {
  if (dir_.empty() || !safe_name(name)) return std::nullopt;
  fs::path temp = dir_ / name;
  temp += ".tmp-" + std::to_string(::getpid());
  if (write_synced(temp, text)) return temp;
  std::error_code ignored;
  fs::remove(temp, ignored);
  return std::nullopt;
}

bool UserFiles::commit(const fs::path& staged, std::string_view name) const {
  if (dir_.empty() || !safe_name(name)) return false;
  std::error_code error;
  fs::rename(staged, dir_ / name, error);
  if (error) {
    fs::remove(staged, error);
    return false;
  }
  sync_dir(dir_);
  if (log_ != nullptr) log_->add("write " + std::string(name));
  return true;
}

}  // namespace platform
