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
    const char* name;
    fs::path path;
    std::optional<std::string> what;
  } cases[] = {
      {"a regular file", dir / "file", std::nullopt},
      {"a link to one", dir / "link-to-file", std::nullopt},
      {"nothing", dir / "missing", std::nullopt},
      {"a link to nothing", dir / "dangling", std::nullopt},
      {"a path through a file", dir / "file/under", std::nullopt},
      {"a FIFO", dir / "fifo", "a FIFO"},
      {"a link to a FIFO", dir / "link-to-fifo", "a FIFO"},
      {"a folder", dir, "a folder"},
      {"a device", "/dev/zero", "a device"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::not_regular_file(c.path), c.what) << c.name;
  fs::remove_all(dir);
}

}  // namespace
