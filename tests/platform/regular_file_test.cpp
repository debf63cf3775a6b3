// What lies at a name before a library is handed it: only a regular file goes on, links
// followed, and a missing name is the library's to tell.
#include "platform/core/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(RegularFile, OnlyARegularFileOrNothingGoesOn) {
  const fs::path dir = test_support::fresh_temp_dir("memory-run-regular");
  std::ofstream(dir / "file") << "x";
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
  fs::create_symlink(dir / "file", dir / "link-to-file");
  fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
  fs::create_symlink(dir / "gone", dir / "dangling");
  const struct {
    fs::path path;
    std::optional<std::string> what;
  } cases[] = {
      {dir / "file", std::nullopt},
      {dir / "link-to-file", std::nullopt},
      {dir / "missing", std::nullopt},
      {dir / "dangling", std::nullopt},
      {dir / "file/under", std::nullopt},
      {dir / "fifo", "a FIFO"},
      {dir / "link-to-fifo", "a FIFO"},
      {dir, "a folder"},
      {"/dev/zero", "a device"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::not_regular_file(c.path), c.what) << c.path;
  fs::remove_all(dir);
}

}  // namespace
