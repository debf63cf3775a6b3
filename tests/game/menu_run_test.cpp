// A new player's first session through the real program: the menu with records 0, hard
// and air, a record, back to the menu to see it, and a second process that still sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/core/json.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

const char* kPickHardAir =
    "release mode\nrelease mode\nrelease map\nrelease map\nrelease map\nrelease map\n"
    "release Play\n";

class MenuRunTest : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(data_); }

  test_support::ProcessResult run(const std::string& script) {
    return test_support::run_program(
        "memory-run", {"--headless", "--seed", "7", "--data-dir", data_.string(), "--script", "-"},
        script);
  }
  static std::vector<Json> states(const test_support::ProcessResult& result) {
    std::vector<Json> parsed;
    for (const std::string& line : result.state_lines()) parsed.push_back(Json::parse(line));
    return parsed;
  }
  static std::string game_lines(const test_support::ProcessResult& result) {
    std::istringstream in(result.out);
    std::string lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.starts_with('{')) lines += line + "\n";
    }
    return lines;
  }

  fs::path data_ = test_support::fresh_temp_dir("memory-run-menu-run");
};

TEST_F(MenuRunTest, ARecordSetFromTheMenuShowsThereAndInTheNextProcess) {
  // First look: the menu, then the seeded board that hard and air open.
  const auto look = run(std::string("state\n") + kPickHardAir + "state\nquit\n");
  ASSERT_EQ(look.status, 0) << look.err;
  const auto seen = states(look);
  ASSERT_EQ(seen.size(), 2U);
  const Json& menu = seen[0]["menu"];
  EXPECT_EQ(seen[0]["screen"], "Game_world/scenes/MainMenu");
  EXPECT_EQ(menu["mode"], "easy");
  EXPECT_EQ(menu["map"], "forest");
  EXPECT_EQ(menu["click_count_1"], 1);
  EXPECT_EQ(menu["click_count_2"], 1);
  EXPECT_EQ(menu["audio_click"], 0);
  for (const char* record : {"easy_highscore", "medium_highscore", "hard_highscore"}) {
    EXPECT_EQ(menu[record], 0) << record;
  }
  EXPECT_EQ(menu["easy_F"], "Game_world/scenes/Easy/easy_forest");
  EXPECT_EQ(menu["hard_A"], "Game_world/scenes/Hard/hard_air");
  EXPECT_EQ(menu.size(), 8U + 15U);
  EXPECT_EQ(seen[0]["elements"]["highScore_hard/highScore_hard"]["text"], "[center]0[center]");
  const Json& board = seen[1];
  EXPECT_EQ(board["screen"], "Game_world/scenes/Hard/hard_air");
  EXPECT_EQ(board["level"]["config"], "hard_air");
  EXPECT_EQ(board["level"]["record_key"], "hard_highscore");
  EXPECT_EQ(board["level"]["hard_highscore"], 0);
  EXPECT_FALSE(board.contains("menu"));
  EXPECT_FALSE(fs::exists(data_ / "highscore.json"));

  // Play it: the same seed deals the same board. Clear it, let the next one run out.
  std::map<std::string, std::vector<int>> by_face;
  for (const Json& card : board["cards"]) by_face[card["face"]].push_back(card["index"]);
  std::string script = kPickHardAir;
  for (const auto& [face, twins] : by_face) {
    script += "release card:" + std::to_string(twins.at(0)) + "\nwait 0.3\n";
    script += "release card:" + std::to_string(twins.at(1)) + "\nwait 0.8\n";
  }
  script += "wait 16\nrelease GameOver/MainMenu\nstate\n";
  const auto played = run(script);
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_EQ(game_lines(played),
            "no save\nreadyscore:0\nno save\nscore:1\nreadyscore:1\nGoverscore:1\n");
  const auto back = states(played);
  ASSERT_EQ(back.size(), 1U);
  EXPECT_EQ(back[0]["screen"], "Game_world/scenes/MainMenu");
  EXPECT_EQ(back[0]["menu"]["hard_highscore"], 1);
  EXPECT_EQ(back[0]["menu"]["mode"], "easy");
  EXPECT_EQ(back[0]["elements"]["highScore_hard/highScore_hard"]["text"], "[center]1[center]");
  EXPECT_FALSE(back[0]["paused"]);

  // Quit and start again: the record is still there, and nothing says "no save".
  const auto again = run("state\n");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(game_lines(again), "");
  const auto later = states(again);
  ASSERT_EQ(later.size(), 1U);
  EXPECT_EQ(later[0]["menu"]["hard_highscore"], 1);
  EXPECT_EQ(later[0]["menu"]["easy_highscore"], 0);
  EXPECT_EQ(later[0]["elements"]["highScore_hard/highScore_hard"]["text"], "[center]1[center]");
}

}  // namespace
