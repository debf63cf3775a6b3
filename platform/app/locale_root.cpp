/*
 * Derives the catalogue folder from the running executable's path, trying the installed layout
 * before the build tree's.
 */
#include "platform/app/locale_root.h"

#include <system_error>

// The catalogues of an installed program, relative to its own folder.
#ifndef MEMORY_RUN_LOCALE_FROM_BIN
#define MEMORY_RUN_LOCALE_FROM_BIN "../share/locale"
#endif

namespace platform {

namespace fs = std::filesystem;

fs::path locale_root() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const fs::path bin = exe.parent_path();
  // With the default suffix, a program in /usr/bin gives /usr/share/locale; lexically_normal folds
  // the ".." without touching the disk.
  const fs::path installed = (bin / MEMORY_RUN_LOCALE_FROM_BIN).lexically_normal();
  for (const fs::path& candidate : {installed, bin.parent_path() / "locale"}) {
    if (fs::is_directory(candidate, error)) return candidate;
  }
  return installed;
}

}  // namespace platform
