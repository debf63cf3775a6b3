#include "platform/core/user_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "platform/core/event_log.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Names are the game's own; refusing paths keeps a slip from writing outside the folder.
bool safe_name(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

// Pushes the written bytes to the disk before the rename makes them the record.
void sync_to_disk(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool write_whole(const fs::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace

UserFiles::UserFiles(fs::path dir, EventLog* log) : dir_(std::move(dir)), log_(log) {}

fs::path UserFiles::default_dir(std::string_view app) {
  // Relative values of XDG_DATA_HOME are invalid and ignored, as the convention asks.
  if (const char* data_home = std::getenv("XDG_DATA_HOME");
      data_home != nullptr && fs::path(data_home).is_absolute()) {
    return fs::path(data_home) / app;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return fs::path(home) / ".local" / "share" / app;
  }
  return fs::current_path() / app;
}

bool UserFiles::ensure_dir() const {
  std::error_code error;
  fs::create_directories(dir_, error);
  if (!error && fs::is_directory(dir_, error)) return true;
  if (!error) error = std::make_error_code(std::errc::not_a_directory);
  std::cerr << "memory-run: cannot create data folder " << dir_.string() << ": " << error.message()
            << "\n";
  return false;
}

bool UserFiles::exists(std::string_view name) const {
  std::error_code error;
  return safe_name(name) && fs::is_regular_file(dir_ / name, error);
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
  if (!safe_name(name)) return false;
  const fs::path target = dir_ / name;
  fs::path temp = target;
  temp += ".tmp-" + std::to_string(::getpid());
  std::error_code error;
  const bool written = write_whole(temp, text);
  if (written) {
    sync_to_disk(temp);
    fs::rename(temp, target, error);
  }
  if (!written || error) {
    fs::remove(temp, error);
    return false;
  }
  if (log_ != nullptr) log_->add("write " + std::string(name));
  return true;
}

}  // namespace platform
