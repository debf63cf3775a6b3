// Which commands a frame really changed: a command put in or taken out must not make
// every command after it count as changed.
#include "platform/backends/sdl/draw/changed_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::sdl {
namespace {

// One command per letter, equal letters equal commands.
std::vector<DrawCommand> commands(const std::string& letters) {
  std::vector<DrawCommand> out;
  // Only the text differs between commands; the other fields are the same throughout, so equality
  // rests on the letter alone.
  for (const char letter : letters) out.push_back(DrawText{std::string(1, letter), {}, 24, {}});
  return out;
}

TEST(ChangedRunsTest, OnlyWhatNoSharedOrderKeepsIsChanged) {
  struct Case {
    const char* name;
    const char* before;
    const char* after;
    // Each run is two half-open ranges, first in before, then in after. In abcd to aXbcd, {1, 1,
    // 1, 2} replaces nothing at index 1 with the one command X; an empty second range means a
    // removal. A move appears as a removal and an insertion.
    std::vector<ChangedRun> runs;
  };
  const Case cases[] = {
      {"nothing changes", "abcd", "abcd", {}},
      {"one in place", "abcd", "abXd", {{2, 3, 2, 3}}},
      {"two apart, each its own run", "abcdef", "aXcdYf", {{1, 2, 1, 2}, {4, 5, 4, 5}}},
      {"one put in before the rest", "abcd", "aXbcd", {{1, 1, 1, 2}}},
      {"one taken out", "abcd", "acd", {{1, 2, 1, 1}}},
      {"put in and changed near each other", "abcdef", "aBXcdef", {{1, 2, 1, 3}}},
      {"taken out at the end, changed at the start", "abcd", "Xbc", {{0, 1, 0, 1}, {3, 4, 3, 3}}},
      {"a run moved behind another", "abcd", "cdab", {{0, 2, 0, 0}, {4, 4, 2, 4}}},
      {"from nothing", "", "ab", {{0, 0, 0, 2}}},
      {"to nothing", "ab", "", {{0, 2, 0, 0}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(changed_runs(commands(each.before), commands(each.after)), each.runs);
  }
}

TEST(ChangedRunsTest, TooManyChangesAreOneRunFromTheFirstToTheLast) {
  std::string before(300, 'a');
  std::string after(300, 'b');
  // The shared first and last letters must stay out of the run: 298 commands differ between them,
  // at indices 1 to 298, which gives the range 1 to 299.
  before.front() = after.front() = 'x';
  before.back() = after.back() = 'y';
  const std::vector<ChangedRun> runs = changed_runs(commands(before), commands(after));
  EXPECT_EQ(runs, (std::vector<ChangedRun>{{1, 299, 1, 299}}));
}

}  // namespace
}  // namespace platform::sdl
