// One long seeded run through the real program, kept as a golden file: the menu, boards on
// three difficulties and the unrecorded board, finds and misses, the pause both ways, the
// power-ups, game overs, a retry, new records and the way back to the menu. Every byte the
// game prints must stay as it was; a change that means to alter them rewrites the file with
// MEMORY_RUN_UPDATE_GOLDEN=1 and shows the difference in review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGolden = MEMORY_RUN_GOLDEN_DIR;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first line that differs, so a failure says where the run parted from the record.
std::string first_difference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string line_a, line_b;
  for (int n = 1;; ++n) {
    const bool more_a = static_cast<bool>(std::getline(a, line_a));
    const bool more_b = static_cast<bool>(std::getline(b, line_b));
    if (!more_a && !more_b) return "none";
    if (line_a != line_b || more_a != more_b) {
      std::size_t at = 0;
      while (at < line_a.size() && at < line_b.size() && line_a[at] == line_b[at]) ++at;
      const std::size_t from = at < 80 ? 0 : at - 80;
      return "line " + std::to_string(n) + ", column " + std::to_string(at + 1) +
             "\n want: " + line_a.substr(from, 240) + "\n  got: " + line_b.substr(from, 240);
    }
  }
}

TEST(LongRun, TheSeededRunPrintsTheRecordedLines) {
  const fs::path data = test_support::fresh_temp_dir("long_run");
  const std::string script = read_file(kGolden / "long_run.script");
  ASSERT_FALSE(script.empty());
  const auto result = test_support::run_program(
      "memory-run", {"--headless", "--seed", "11", "--data-dir", data.string(), "--script", "-"},
      script);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  if (std::getenv("MEMORY_RUN_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(kGolden / "long_run.out", std::ios::binary) << result.out;
  }
  const std::string want = read_file(kGolden / "long_run.out");
  EXPECT_EQ(result.state_lines().size(), 27u);
  EXPECT_TRUE(result.out == want) << first_difference(want, result.out);
  // The records the run set, as the file keeps them.
  EXPECT_EQ(read_file(data / "highscore.json"),
            R"({"easy_highscore":1,"medium_highscore":3,"hard_highscore":2})");
  fs::remove_all(data);
}

}  // namespace
