// The real program under hostile or clumsy use: odd environments, unreadable scripts,
// broken outputs and files that are not files. It answers with a clear line and never
// crashes, hangs or reports success for what failed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::run_program;

const std::vector<std::string> kHeadless = {"--headless", "--script", "-"};

long lines_in(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST(HostileUse, WithoutAUsableDataFolderTheGamePlaysOnWithoutRecords) {
  struct Case {
    const char* name;
    const char* home;  // nullptr: unset
    const char* xdg;   // nullptr: unset
    bool delete_cwd;
  };
  const Case cases[] = {
      {"no HOME, deleted working folder", nullptr, nullptr, true},
      {"no HOME, relative XDG_DATA_HOME, deleted working folder", nullptr, "data", true},
      {"no HOME", nullptr, nullptr, false},
      {"empty HOME", "", nullptr, false},
      {"relative HOME", "home", nullptr, false},
      {"relative XDG_DATA_HOME, no HOME", nullptr, "data", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path cwd = test_support::fresh_temp_dir("memory-run-cwd");
    const auto result = run_program("memory-run-testbed", kHeadless, "state\n", [&] {
      c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
      c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
      if (chdir(cwd.c_str()) != 0) _exit(126);
      if (c.delete_cwd) rmdir(cwd.c_str());
    });
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.state_lines().size(), 1u);
    EXPECT_EQ(lines_in(result.err), 1) << result.err;
    EXPECT_NE(result.err.find("records are not kept"), std::string::npos) << result.err;
    if (!c.delete_cwd) {
      EXPECT_TRUE(fs::is_empty(cwd)) << "nothing is written in the working folder";
    }
    std::error_code ignored;
    fs::remove_all(cwd, ignored);
  }
}

}  // namespace
