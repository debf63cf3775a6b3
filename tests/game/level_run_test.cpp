// A run is a chain of fresh loads of one level screen; only Global carries it on.
#include <gtest/gtest.h>

#include "Game_world/scripts/screen_paths.h"
#include "platform/core/label.h"
#include "platform/core/progress_bar.h"
#include "support/captured_diagnostics.h"
#include "support/game_harness.h"

namespace {

using test_support::GameHarness;

constexpr std::int64_t kSecond = platform::kFrameHz;

std::string hud_score(GameHarness& game) { return game.element<platform::Label>("Score").text; }

void expect_fresh_board(GameHarness& game, const std::string& score) {
  EXPECT_EQ(hud_score(game), score);
  EXPECT_EQ(game.element<platform::Label>("count_down").text, "[center] TIME: 30[/center]");
  EXPECT_EQ(game.element<platform::ProgressBar>("TimeBar").value, 30);
  EXPECT_EQ(game.level().countdown_seconds_left, 30);
  EXPECT_EQ(game.level().cards.size(), 8U);
  EXPECT_EQ(game.level().cons_streak, 0);
  EXPECT_FALSE(game.level().paused);
  EXPECT_FALSE(game.screens().paused());
  EXPECT_FALSE(game.element<platform::Element>("GameOver").visible());
}

TEST(LevelRunTest, ClearedBoardsCountUntilTheTimeRunsOutThenRetryStartsAfresh) {
  GameHarness game(3);
  game.frames(10 * kSecond);  // time spent on a board does not carry over
  game.clear_board();
  EXPECT_EQ(game.global.player_score, 1);
  expect_fresh_board(game, "[center] 1 [/center]");

  game.clear_board();
  EXPECT_EQ(game.global.player_score, 2);
  expect_fresh_board(game, "[center] 2 [/center]");

  game.frames(30 * kSecond);
  EXPECT_TRUE(game.screens().paused());
  EXPECT_EQ(game.element<platform::Label>("GameOver/Score_pause").text,
            "[center]SCORE: 2 [/center]");
  EXPECT_EQ(hud_score(game), "[center] 2 [/center]");  // the HUD keeps the run's score
  EXPECT_EQ(game.global.player_score, 0);

  // Under the pause only the game-over panel answers: a card beside it stays down.
  const int card_anims = game.count_events("anim card:");
  const platform::Rect beside_panel = game.card(0).button().screen_rect();
  ASSERT_FALSE(game.element<platform::Element>("GameOver")
                   .screen_rect()
                   .contains({beside_panel.x + 4, beside_panel.y + 4}));
  game.press_release({beside_panel.x + 4, beside_panel.y + 4});
  game.frames(kSecond);
  EXPECT_EQ(game.count_events("anim card:"), card_anims);

  game.release("GameOver/Retry");
  EXPECT_EQ(game.global.player_score, 0);
  expect_fresh_board(game, "[center] 0 [/center]");
  EXPECT_EQ(game.count_events("screen "), 4);
  // The unrecorded board prints nothing: no trace lines, no "no save".
  EXPECT_EQ(game.output(), "");
}

TEST(LevelRunTest, MainMenuClearsThePauseAndEndsTheRun) {
  GameHarness game;
  game.screens().register_screen(game::kMainMenuPath, [](platform::Platform& platform) {
    return std::make_unique<platform::Screen>(game::kMainMenuPath, platform);
  });
  game.frames(30 * kSecond);
  ASSERT_TRUE(game.screens().paused());
  game.global.player_score = 4;  // as if the run were still counting
  game.release("GameOver/MainMenu");
  EXPECT_FALSE(game.screens().paused());
  EXPECT_EQ(game.screens().current()->resource_path(), game::kMainMenuPath);
  EXPECT_EQ(game.global.player_score, 0);
}

// Without a menu to go to the switch fails; the finished board must not come back to life.
TEST(LevelRunTest, MainMenuThatCannotSwitchLeavesTheBoardOver) {
  GameHarness game;
  game.frames(30 * kSecond);
  ASSERT_TRUE(game.screens().paused());
  test_support::CapturedDiagnostics diagnostics;
  game.release("GameOver/MainMenu");
  EXPECT_NE(diagnostics.take(), "");
  EXPECT_TRUE(game.screens().paused());
  EXPECT_TRUE(game.level().paused);
  EXPECT_TRUE(game.element<platform::Element>("GameOver").visible());
  // The cards under the panel stay dead: clearing them neither turns a card nor scores.
  const int card_anims = game.count_events("anim card:");
  game.clear_board();
  game.frames(kSecond);
  EXPECT_EQ(game.count_events("anim card:"), card_anims);
  EXPECT_EQ(game.global.player_score, 0);
  EXPECT_EQ(game.count_events("screen "), 1);
}

TEST(LevelRunTest, TraceLinesComeAtTheirPointsOfTheRun) {
  game::LevelConfig config = test_support::main_board_config();
  config.traces = {game::kTraceReadyScore, game::kTraceScore, game::kTraceGameOverScore};
  GameHarness game(1, config);
  game.clear_board();
  game.frames(30 * kSecond);
  EXPECT_EQ(game.output(), "readyscore:0\nscore:1\nreadyscore:1\nGoverscore:1\n");
}

}  // namespace
