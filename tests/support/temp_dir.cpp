/*
 * Names a folder from the prefix, the process id and a counter that grows with each call, then
 * clears and creates it.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <atomic>

namespace test_support {

std::filesystem::path fresh_temp_dir(const std::string& prefix) {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // Process ids get reused, so a folder left by an earlier run may bear this name.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace test_support
