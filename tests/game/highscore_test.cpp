// The high-score store: what a file reads as, damaged ones included, and what a level with
// a record writes at its board clears, a failed or cut-off write included.
#include "Game_world/scripts/highscore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/file_lock.h"
#include "platform/core/label.h"
#include "support/captured_diagnostics.h"
#include "support/game_harness.h"

namespace {

namespace fs = std::filesystem;
using game::Records;
using test_support::GameHarness;

constexpr std::int64_t kSecond = platform::kFrameHz;

struct ParseCase {
  const char* name;
  const char* text;
  Records expected;
  bool damaged;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class ParseRecordsTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseRecordsTest, ReadsWholeNumbersAndZeroForWhatCannotBeUsed) {
  const ParseCase& c = GetParam();
  bool damaged = !c.damaged;
  EXPECT_EQ(game::parse_records(c.text, damaged), c.expected);
  EXPECT_EQ(damaged, c.damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParseRecordsTest,
    testing::Values(
        ParseCase{"as_written",
                  R"({"easy_highscore":3,"medium_highscore":2,"hard_highscore":1})",
                  {3, 2, 1},
                  false},
        ParseCase{"any_order_spaces_and_extra_members",
                  "{ \"hard_highscore\" : 9,\n \"note\": \"hi\", \"easy_highscore\": 4,"
                  " \"medium_highscore\": 0 }",
                  {4, 0, 9},
                  false},
        ParseCase{"empty", "", {0, 0, 0}, true}, ParseCase{"not_json", "easy=3", {0, 0, 0}, true},
        ParseCase{"cut_short", R"({"easy_highscore":3,"medium_hi)", {0, 0, 0}, true},
        ParseCase{"not_an_object", "[3, 2, 1]", {0, 0, 0}, true},
        ParseCase{
            "a_member_missing", R"({"easy_highscore":3,"hard_highscore":1})", {3, 0, 1}, true},
        ParseCase{"not_numbers",
                  R"({"easy_highscore":"3","medium_highscore":null,"hard_highscore":true})",
                  {0, 0, 0},
                  true},
        ParseCase{"too_large",
                  R"({"easy_highscore":2147483648,"medium_highscore":1e300,)"
                  R"("hard_highscore":2147483647})",
                  {0, 0, 2147483647},
                  true},
        ParseCase{"beyond_any_integer",
                  R"({"easy_highscore":99999999999999999999999,"medium_highscore":1,)"
                  R"("hard_highscore":1})",
                  {0, 1, 1},
                  true},
        ParseCase{"negative_and_fraction",
                  R"({"easy_highscore":-4,"medium_highscore":2.75,"hard_highscore":-0.5})",
                  {0, 2, 0},
                  true},
        ParseCase{"whole_number_written_as_real",
                  R"({"easy_highscore":5.0,"medium_highscore":0,"hard_highscore":0})",
                  {5, 0, 0},
                  false}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(RecordsTextTest, OneObjectInTheOrderEasyMediumHard) {
  EXPECT_EQ(game::records_text({5, 0, 12}),
            R"({"easy_highscore":5,"medium_highscore":0,"hard_highscore":12})");
}

// A hard level of the one shared store, with the "New higscore:" and "global:" traces.
game::LevelConfig hard_level() {
  game::LevelConfig config = test_support::main_board_config();
  config.mode = "hard";
  config.countdown_time = 15;
  config.record_key = game::kHardKey;
  config.traces = {game::kTraceGlobal, game::kTraceNewHighscore};
  return config;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LevelRecordsTest : public testing::Test {
 protected:
  fs::path file() const { return game_.data_dir() / game::save_path; }
  void store(const std::string& text) {
    std::ofstream(file(), std::ios::binary) << text;
    game_.restart();  // the level reads the file at its start
  }
  int writes() { return game_.count_events("write highscore.json"); }

  GameHarness game_{5, hard_level()};
};

TEST_F(LevelRecordsTest, FirstClearInAFreshProcessWritesOneAndTwoZeros) {
  EXPECT_EQ(game_.output(), "no save\n");
  EXPECT_FALSE(fs::exists(file()));
  game_.clear_board();
  EXPECT_EQ(read_file(file()), R"({"easy_highscore":0,"medium_highscore":0,"hard_highscore":1})");
  EXPECT_EQ(writes(), 1);
  // The next board has the new record in Global through the file.
  EXPECT_EQ(game_.global.records.hard_highscore, 1);
  EXPECT_EQ(game_.output(), "no save\nNew higscore:1\nglobal:1\n");
  EXPECT_EQ(game_.level().records.hard_highscore, 0);  // a fresh screen's own field
}

TEST_F(LevelRecordsTest, PassingRunWritesAtEveryFurtherBoardKeepingTheOtherTwo) {
  store(R"({"medium_highscore": 7, "hard_highscore": 1, "note": "mine", "easy_highscore": 5})");
  EXPECT_EQ(game_.global.records.hard_highscore, 1);
  game_.clear_board();  // 1 equals the record: nothing is written
  EXPECT_EQ(writes(), 0);
  game_.clear_board();
  EXPECT_EQ(read_file(file()), R"({"easy_highscore":5,"medium_highscore":7,"hard_highscore":2})");
  game_.clear_board();
  EXPECT_EQ(read_file(file()), R"({"easy_highscore":5,"medium_highscore":7,"hard_highscore":3})");
  EXPECT_EQ(writes(), 2);
  EXPECT_EQ(game_.global.records.easy_highscore, 5);
  EXPECT_EQ(game_.global.records.medium_highscore, 7);
  EXPECT_EQ(game_.global.records.hard_highscore, 3);
}

// A damaged file reads as what it can, and is kept whole beside the new one for a person
// to mend: a second damaged one never takes the place of the first kept.
TEST_F(LevelRecordsTest, DamagedFileReadsWhatItCanAndIsKeptWholeBeforeTheNextRecord) {
  const std::string damaged =
      R"({"easy_highscore": 4.9, "medium_highscore": "lots", "hard_highscore": -2})";
  test_support::CapturedDiagnostics diagnostics;
  store(damaged);
  const std::string read_err = diagnostics.take();
  EXPECT_EQ(read_err,
            "memory-run: damaged records in " + file().string() + "; unusable values read as 0\n");
  EXPECT_EQ(game_.global.records.easy_highscore, 4);
  EXPECT_EQ(game_.global.records.medium_highscore, 0);
  EXPECT_EQ(game_.global.records.hard_highscore, 0);
  diagnostics.take();
  game_.clear_board();
  const std::string write_err = diagnostics.take();
  EXPECT_EQ(read_file(file()), R"({"easy_highscore":4,"medium_highscore":0,"hard_highscore":1})");
  const fs::path kept = game_.data_dir() / "highscore.json.damaged";
  EXPECT_EQ(write_err, "memory-run: damaged records in " + file().string() + " kept as " +
                           kept.string() + "\n");
  EXPECT_EQ(read_file(kept), damaged);

  const std::string slip =
      R"({"easy_highscore": 41, "medium_highscore": 42, "hard_highscore": 43,,})";
  diagnostics.take();
  store(slip);
  game_.clear_board();
  diagnostics.take();
  EXPECT_EQ(read_file(kept), damaged);
  EXPECT_EQ(read_file(game_.data_dir() / "highscore.json.damaged-2"), slip);
}

// Far past any records file: refused unread, as damaged, and kept whole like one.
TEST_F(LevelRecordsTest, AFileFarLargerThanRecordsIsDamagedAndNotRead) {
  const std::string huge =
      R"({"easy_highscore":5,"medium_highscore":6,"hard_highscore":7})" + std::string(1 << 20, ' ');
  test_support::CapturedDiagnostics diagnostics;
  store(huge);
  const std::string err = diagnostics.take();
  EXPECT_EQ(err, "memory-run: damaged records in " + file().string() +
                     ": larger than a records file can be; its values read as 0\n");
  EXPECT_EQ(game_.global.records.easy_highscore, 0);
  EXPECT_EQ(game_.global.records.hard_highscore, 0);
  diagnostics.take();
  game_.clear_board();
  diagnostics.take();
  EXPECT_EQ(read_file(file()), R"({"easy_highscore":0,"medium_highscore":0,"hard_highscore":1})");
  EXPECT_EQ(read_file(game_.data_dir() / "highscore.json.damaged"), huge);
}

// Another game wrote since this board started: each record on disk is the larger of the
// two, while the record test and what shows go by what this board read.
TEST_F(LevelRecordsTest, AWriteKeepsTheLargerOfEachRecordOnDiskAndInTheGame) {
  store(R"({"easy_highscore":0,"medium_highscore":9,"hard_highscore":0})");
  std::ofstream(file(), std::ios::binary)
      << R"({"easy_highscore":3,"medium_highscore":2,"hard_highscore":0})";
  EXPECT_EQ(game_.global.records.easy_highscore, 0);
  game_.clear_board();
  EXPECT_EQ(read_file(file()), R"({"easy_highscore":3,"medium_highscore":9,"hard_highscore":1})");
  EXPECT_TRUE(game_.output().ends_with("global:0\nNew higscore:1\nglobal:1\n")) << game_.output();
  EXPECT_EQ(game_.global.records.easy_highscore, 3);  // the next board's load brought it
  // A record on disk above the new one stays too.
  std::ofstream(file(), std::ios::binary)
      << R"({"easy_highscore":3,"medium_highscore":9,"hard_highscore":50})";
  game_.clear_board();
  EXPECT_EQ(read_file(file()), R"({"easy_highscore":3,"medium_highscore":9,"hard_highscore":50})");
}

// A file the player may not write (read-only, or another game holding the folder too
// long) keeps its content, each attempt says why in one line, and play goes on trying.
TEST_F(LevelRecordsTest, AWriteThatCannotBeDoneKeepsTheFileAndPlayGoesOnTryingAtEveryBoard) {
  const std::string old = R"({"easy_highscore":0,"medium_highscore":0,"hard_highscore":0})";
  store(old);
  // No write permission for anyone stops root too.
  fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  test_support::CapturedDiagnostics diagnostics;
  game_.clear_board();
  game_.clear_board();
  const std::string err = diagnostics.take();
  EXPECT_EQ(read_file(file()), old);
  EXPECT_EQ(fs::status(file()).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(writes(), 0);
  // Global's record is not raised, so the second board is a record again and tries again.
  EXPECT_EQ(game_.global.records.hard_highscore, 0);
  EXPECT_EQ(game_.global.player_score, 2);
  const std::string line =
      "memory-run: cannot write " + file().string() + ": it is read-only; the old records stay\n";
  EXPECT_EQ(err, line + line);
  EXPECT_EQ(game_.level().cards.size(), 8U);
  EXPECT_EQ(game_.element<platform::Label>("Score").text, "[center] 2 [/center]");

  fs::permissions(file(), fs::perms::owner_write, fs::perm_options::add);
  game_.platform().files().set_lock_tries(1);
  const platform::FileLock other_game(file(), 1);
  diagnostics.take();
  game_.clear_board();
  EXPECT_EQ(diagnostics.take(), "memory-run: cannot write " + file().string() +
                                    ": another game kept it busy; the old records stay\n");
  EXPECT_EQ(read_file(file()), old);
}

TEST_F(LevelRecordsTest, WriteCutBeforeTheRenameLeavesTheOldRecordReadable) {
  const std::string old = R"({"easy_highscore":1,"medium_highscore":2,"hard_highscore":3})";
  store(old);
  // The crash: the new text is on disk beside the record, the rename never happened.
  ASSERT_TRUE(game_.platform().files().stage_text(game::save_path, R"({"easy_highscore":1,"med)"));
  test_support::CapturedDiagnostics diagnostics;
  game_.restart();
  EXPECT_EQ(diagnostics.take(), "");
  EXPECT_EQ(read_file(file()), old);
  EXPECT_EQ(game_.global.records.hard_highscore, 3);
  // The next write goes through, and the next start takes the cut-off one away.
  ASSERT_TRUE(game::save_records(game_.platform(), {1, 2, 4}));
  game_.platform().files().remove_cut_off_writes({game::save_path});
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(game_.data_dir())) {
    left.insert(entry.path().filename());
  }
  EXPECT_EQ(left, (std::set<std::string>{".highscore.json.lock", "highscore.json"}));
  EXPECT_EQ(read_file(file()), R"({"easy_highscore":1,"medium_highscore":2,"hard_highscore":4})");
}

TEST(UnrecordedBoardTest, NeverTouchesTheFileNorSaysNoSave) {
  GameHarness game(2);
  std::ofstream(game.data_dir() / game::save_path) << "{}";
  game.restart();
  game.clear_board();
  game.frames(30 * kSecond);
  EXPECT_EQ(game.output(), "");
  EXPECT_EQ(read_file(game.data_dir() / game::save_path), "{}");
  EXPECT_EQ(game.global.records.hard_highscore, 0);
  EXPECT_EQ(game.count_events("write "), 0);
}

}  // namespace
