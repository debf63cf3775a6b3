// The countdown: its label and bar at each tick, the end of the run at zero, and the one
// frame in which the last pair and the last tick meet.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Game_world/scripts/highscore.h"
#include "Game_world/scripts/level_timing.h"
#include "platform/core/label.h"
#include "platform/core/progress_bar.h"
#include "support/game_harness.h"

namespace {

using test_support::frames_for;
using test_support::GameHarness;

constexpr std::int64_t kSecond = platform::kFrameHz;

struct Checkpoint {
  std::int64_t seconds;
  const char* label;
  double bar;
  bool over;
};

TEST(CountdownTest, CountsToZeroThenStandsUnderTheGameOverPanel) {
  GameHarness game;
  const Checkpoint checkpoints[] = {
      {0, "[center] TIME: 30[/center]", 30, false},
      {1, "[center] TIME: 29[/center]", 29, false},
      {2, "[center] TIME: 28[/center]", 28, false},
      {29, "[center] TIME: 1[/center]", 1, false},
      {30, "[center] TIME: 0[/center]", 0, true},
      {45, "[center] TIME: 0[/center]", 0, true},  // nothing moves after the end
  };
  std::int64_t now = 0;
  for (const Checkpoint& at : checkpoints) {
    game.frames((at.seconds - now) * kSecond);
    now = at.seconds;
    SCOPED_TRACE(at.seconds);
    EXPECT_EQ(game.element<platform::Label>("count_down").text, at.label);
    EXPECT_EQ(game.element<platform::ProgressBar>("TimeBar").value, at.bar);
    EXPECT_EQ(game.level().paused, at.over);
    EXPECT_EQ(game.screens().paused(), at.over);
    EXPECT_EQ(game.element<platform::Element>("GameOver").visible(), at.over);
    EXPECT_EQ(game.element<platform::Element>("Pause").visible(), !at.over);
  }
  EXPECT_EQ(game.level().countdown_seconds_left, 0);
  EXPECT_FALSE(game.element<platform::Timer>("countdown_timer").running());
  EXPECT_EQ(game.element<platform::Label>("GameOver/Score_pause").text,
            "[center]SCORE: 0 [/center]");
  EXPECT_EQ(game.element<platform::Element>("GameOver").alpha,
            1);  // "gameover" ran under the pause
  EXPECT_EQ(game.count_events("screen "), 1);
}

// The three pairs but one are found at once; the last one is released `release_at`
// frames into the board, and the board is then played frame by frame to the end.
struct LastPairCase {
  const char* name;
  std::int64_t release_at;  // frame index of the last pair's release
  bool stall;               // the frames around the last tick come as one long frame
  bool cleared;
};

void PrintTo(const LastPairCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class LastPairTest : public testing::TestWithParam<LastPairCase> {};

TEST_P(LastPairTest, BoardCountsOnlyIfAStepSeesItEmptyBeforeTheLastTick) {
  const LastPairCase& c = GetParam();
  GameHarness game(9);
  const auto pairs = game.pairs();
  for (std::size_t pair = 0; pair < 3; ++pair) {
    game.release_card(pairs[pair][0]);
    game.release_card(pairs[pair][1]);
    game.settle();
  }
  game.frames(c.release_at - game.frame_index());
  game.release_card(pairs[3][0]);
  game.release_card(pairs[3][1]);
  game.frames(frames_for(game::timing::kFlipMicros));
  ASSERT_TRUE(game.element<platform::Timer>("DeleteTimer").running());

  auto& countdown = game.element<platform::Timer>("countdown_timer");
  auto& delete_timer = game.element<platform::Timer>("DeleteTimer");
  while (delete_timer.time_left() > game.next_frame_micros()) game.frames(1);
  ASSERT_EQ(game.level().countdown_seconds_left, 1);
  ASSERT_EQ(game.level().cards.size(), 2U);
  // The frame that takes the last pair off; a stall stretches it over the next one too.
  const platform::Micros frame = game.next_frame_micros() * (c.stall ? 2 : 1);
  ASSERT_EQ(countdown.time_left() <= frame, !c.cleared);
  if (c.stall) {
    game.long_frame(frame);
  } else {
    game.frames(1);
  }

  if (c.cleared) {
    EXPECT_EQ(game.global.player_score, 1);
    EXPECT_FALSE(game.screens().paused());
    EXPECT_EQ(game.count_events("screen "), 2);
    EXPECT_EQ(game.level().countdown_seconds_left, 30);
  } else {
    EXPECT_TRUE(game.screens().paused());
    EXPECT_TRUE(game.element<platform::Element>("GameOver").visible());
    EXPECT_EQ(game.global.player_score, 0);
    EXPECT_EQ(game.count_events("screen "), 1);
    game.frames(kSecond);
    EXPECT_EQ(game.count_events("screen "), 1);
    EXPECT_EQ(game.global.player_score, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Countdown, LastPairTest,
    testing::Values(
        // 0.25 s of turn over and 0.45 s of DeleteTimer from frame 1758 end at 30 s sharp.
        LastPairCase{"pair_leaves_at_the_last_tick", 1758, false, false},
        LastPairCase{"pair_leaves_just_before_the_last_tick_in_one_long_frame", 1757, true, false},
        LastPairCase{"pair_leaves_a_frame_before_the_last_tick", 1757, false, true}),
    [](const testing::TestParamInfo<LastPairCase>& info) { return info.param.name; });

// The game-over panel beside the score: the difficulty's best, and a line when this run set
// it; the unrecorded board shows neither. The score's own line keeps its text.
TEST(GameOverRecordTest, ThePanelShowsTheBestAndWhetherThisRunSetIt) {
  struct Case {
    const char* what;
    const char* level;
    int record_before;   // easy's record in the file when the run starts; -1: no file
    int boards;          // cleared in the run
    const char* record;  // the Record line, or nothing when it is not shown
    bool new_record;
  };
  const std::vector<Case> cases = {
      {"a first record", "easy_forest", -1, 1, "[center]RECORD: 1[/center]", true},
      {"beaten", "easy_lava", 1, 2, "[center]RECORD: 2[/center]", true},
      {"only equalled", "easy_air", 2, 2, "[center]RECORD: 2[/center]", false},
      {"short of it", "easy_forest", 3, 1, "[center]RECORD: 3[/center]", false},
      {"no board cleared", "easy_water", 3, 0, "[center]RECORD: 3[/center]", false},
      {"another difficulty's record", "medium_ice", 5, 1, "[center]RECORD: 1[/center]", true},
      {"the unrecorded board", "main", -1, 1, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game(3, test_support::level_config(c.level));
    if (c.record_before >= 0) {
      std::ofstream(game.data_dir() / "highscore.json")
          << game::records_text({c.record_before, 0, 0});
      game.restart();  // the start reads the file
    }
    for (int board = 0; board < c.boards; ++board) game.clear_board();
    game.frames((game.level().countdown_seconds_left + 1) * kSecond);
    ASSERT_TRUE(game.element<platform::Element>("GameOver").visible());
    EXPECT_EQ(game.element<platform::Label>("GameOver/Score_pause").text,
              "[center]SCORE: " + std::to_string(c.boards) + " [/center]");
    const auto& record = game.element<platform::Label>("GameOver/Record");
    EXPECT_EQ(record.visible(), c.record != nullptr);
    if (c.record != nullptr) {
      EXPECT_EQ(record.text, c.record);
    }
    EXPECT_EQ(game.element<platform::Label>("GameOver/NewRecord").visible(), c.new_record);
    EXPECT_EQ(game.element<platform::Label>("GameOver/NewRecord").text,
              "[center]New record![/center]");
  }
}

// The run that set a record is over at Retry: the next one has set none yet.
TEST(GameOverRecordTest, ANewRunHasSetNoRecordYet) {
  GameHarness game(3, test_support::level_config("easy_forest"));
  game.clear_board();
  game.frames(31 * kSecond);
  ASSERT_TRUE(game.element<platform::Label>("GameOver/NewRecord").visible());
  game.release("GameOver/Retry");
  game.frames(31 * kSecond);
  ASSERT_TRUE(game.element<platform::Element>("GameOver").visible());
  EXPECT_EQ(game.element<platform::Label>("GameOver/Record").text, "[center]RECORD: 1[/center]");
  EXPECT_FALSE(game.element<platform::Label>("GameOver/NewRecord").visible());
}

}  // namespace
