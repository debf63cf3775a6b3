#include "platform/core/regular_file.h"

#include <sys/stat.h>

namespace platform {

std::optional<std::string> not_regular_file(const std::filesystem::path& path) {
  // stat, not open: opening a device can already do something.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
  if (S_ISFIFO(info.st_mode)) return "a FIFO";
  if (S_ISDIR(info.st_mode)) return "a folder";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  return "no regular file";
}

}  // namespace platform
