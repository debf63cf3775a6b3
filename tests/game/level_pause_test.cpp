// The pause panel and the power-ups: what a pause keeps, what a freeze holds, and that
// neither reaches past the board it was used on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "Game_world/scripts/level_look.h"
#include "Game_world/scripts/level_timing.h"
#include "platform/core/animator.h"
#include "platform/core/button.h"
#include "platform/core/key.h"
#include "platform/core/label.h"
#include "platform/core/progress_bar.h"
#include "support/game_harness.h"

namespace {

using test_support::frames_for;
using test_support::GameHarness;

constexpr std::int64_t kSecond = platform::kFrameHz;

std::string time_label(GameHarness& game) {
  return game.element<platform::Label>("count_down").text;
}
std::string time_text(int seconds) {
  return "[center] TIME: " + std::to_string(seconds) + "[/center]";
}
platform::Timer& countdown(GameHarness& game) {
  return game.element<platform::Timer>("countdown_timer");
}
platform::Timer& freeze(GameHarness& game) { return game.element<platform::Timer>("Freeze"); }
bool shown(GameHarness& game, std::string_view path) {
  return game.element<platform::Element>(path).visible();
}

void find_pair(GameHarness& game, int pair) {
  const auto pairs = game.pairs();
  game.release_card(pairs.at(static_cast<std::size_t>(pair))[0]);
  game.release_card(pairs.at(static_cast<std::size_t>(pair))[1]);
  game.settle();
}

TEST(LevelPauseTest, PauseThenResumeKeepsTheBoardAndTheRestOfTheSecond) {
  GameHarness game;
  ASSERT_FALSE(shown(game, "pause"));
  ASSERT_TRUE(shown(game, "Pause"));
  find_pair(game, 0);
  game.frames(150 - game.frame_index());  // 2.5 s into the board
  ASSERT_EQ(game.level().countdown_seconds_left, 28);
  ASSERT_EQ(countdown(game).time_left(), 500'000);

  game.release("Pause");
  EXPECT_TRUE(game.level().paused);
  EXPECT_TRUE(game.screens().paused());
  EXPECT_TRUE(shown(game, "pause"));
  EXPECT_FALSE(shown(game, "Pause"));
  EXPECT_EQ(game.element<platform::Label>("pause/Score_pause").text, "[center]SCORE: 0 [/center]");
  EXPECT_EQ(game.events().back(), "anim GUI_Anim dropdown");
  game.frames(10 * kSecond);
  // "dropdown" ran to its end under the pause, the panel centred; the board did not move.
  EXPECT_FALSE(game.element<platform::Animator>("GUI_Anim").playing());
  EXPECT_EQ(game.element<platform::Element>("pause").position.y,
            (720 - game::look::kPanelSize.y) / 2);
  EXPECT_EQ(game.level().countdown_seconds_left, 28);
  EXPECT_EQ(countdown(game).time_left(), 500'000);
  EXPECT_EQ(game.level().cards.size(), 6U);
  EXPECT_EQ(game.global.player_score, 0);

  game.release("pause/Resume");
  EXPECT_FALSE(game.level().paused);
  EXPECT_FALSE(game.screens().paused());
  EXPECT_FALSE(shown(game, "pause"));
  EXPECT_TRUE(shown(game, "Pause"));
  EXPECT_EQ(game.events().back(), "anim GUI_Anim pullup");
  game.frames(29);
  EXPECT_EQ(game.level().countdown_seconds_left, 28);
  game.frames(1);  // the half second that was left when the pause began
  EXPECT_EQ(game.level().countdown_seconds_left, 27);
  game.frames(frames_for(game::timing::kPanelMoveMicros));
  EXPECT_FALSE(shown(game, "pause"));  // "pullup" took it out of view
}

TEST(LevelPauseTest, ThePanelShowsTheScoreOfTheRunSoFar) {
  GameHarness game;
  for (int boards = 0; boards < 3; ++boards) {
    SCOPED_TRACE(boards);
    game.release("Pause");
    EXPECT_EQ(game.element<platform::Label>("pause/Score_pause").text,
              "[center]SCORE: " + std::to_string(boards) + " [/center]");
    game.release("pause/Resume");
    game.clear_board();
  }
}

TEST(LevelPauseTest, AddTimeBeforeTheFirstTickGivesThirtyFiveAndStillEndsAtZero) {
  GameHarness game;
  ASSERT_EQ(game.level().countdown_time, 30);
  game.release("Add_time");
  EXPECT_EQ(game.level().countdown_seconds_left, 35);
  EXPECT_FALSE(shown(game, "Add_time"));
  EXPECT_EQ(time_label(game), time_text(30));  // the label catches up at the next frame
  game.frames(1);
  EXPECT_EQ(time_label(game), time_text(35));
  EXPECT_EQ(game.element<platform::ProgressBar>("TimeBar").value, 30);  // and the bar at the tick
  game.release("Add_time");  // hidden: a second use does nothing
  game.frames(kSecond - 1);
  EXPECT_EQ(game.level().countdown_seconds_left, 34);
  EXPECT_EQ(game.element<platform::ProgressBar>("TimeBar").value, 34);

  game.frames(33 * kSecond);
  EXPECT_EQ(game.level().countdown_seconds_left, 1);
  EXPECT_FALSE(game.screens().paused());
  game.frames(kSecond);
  EXPECT_EQ(game.level().countdown_seconds_left, 0);
  EXPECT_TRUE(shown(game, "GameOver"));
  EXPECT_EQ(game.element<platform::ProgressBar>("TimeBar").value, 0);
}

TEST(LevelPauseTest, AFreezeHoldsOnlyTheCountdownThenItGoesOnWithTheRestOfItsSecond) {
  GameHarness game;
  game.frames(30);  // half a second into the first
  game.release("Time_freeze");
  EXPECT_FALSE(shown(game, "Time_freeze"));
  EXPECT_TRUE(countdown(game).held());
  EXPECT_TRUE(freeze(game).running());
  EXPECT_EQ(freeze(game).wait_micros(), 5'000'000);

  find_pair(game, 0);  // the cards still turn and resolve
  EXPECT_EQ(game.level().cards.size(), 6U);
  game.frames(30 + 5 * kSecond - game.frame_index());  // the freeze ends here
  EXPECT_EQ(time_label(game), time_text(30));
  EXPECT_FALSE(freeze(game).running());
  EXPECT_FALSE(countdown(game).held());
  game.frames(29);
  EXPECT_EQ(game.level().countdown_seconds_left, 30);
  game.frames(1);
  EXPECT_EQ(game.level().countdown_seconds_left, 29);
}

TEST(LevelPauseTest, APauseDuringAFreezeNeitherEndsNorEatsIt) {
  GameHarness game;
  game.frames(30);
  game.release("Time_freeze");
  game.frames(kSecond);
  game.release("Pause");
  game.frames(10 * kSecond);
  EXPECT_EQ(freeze(game).time_left(), 4'000'000);
  game.release("pause/Resume");
  EXPECT_TRUE(countdown(game).held());  // Resume does not end the freeze
  game.frames(4 * kSecond - 1);
  EXPECT_TRUE(countdown(game).held());
  game.frames(1);
  EXPECT_FALSE(countdown(game).held());
  game.frames(kSecond / 2);
  EXPECT_EQ(game.level().countdown_seconds_left, 29);
}

// What the frame shows of the countdown: the label's colour and the bar's fill.
struct CountdownLook {
  platform::Color label;
  platform::Color bar;
  friend bool operator==(const CountdownLook&, const CountdownLook&) = default;
};

CountdownLook countdown_look(GameHarness& game) {
  platform::DrawList frame;
  game.screens().draw(frame);
  const platform::Rect bar =
      game.element<platform::ProgressBar>("TimeBar").global_transform().apply(
          platform::Rect{0, 0, 1, 1});
  CountdownLook look{};
  for (const platform::DrawCommand& command : frame.commands) {
    if (const auto* text = std::get_if<platform::DrawText>(&command);
        text != nullptr && text->text.find("TIME:") != std::string::npos) {
      look.label = text->color;
    }
    // The fill is the bar's second rect: it starts at the bar's corner, after its back.
    if (const auto* rect = std::get_if<platform::DrawRect>(&command);
        rect != nullptr && rect->rect.x == bar.x && rect->rect.y == bar.y) {
      look.bar = rect->color;
    }
  }
  return look;
}

TEST(LevelPauseTest, ACountdownHeldByAFreezeLooksFrozenForAsLongAsItsTimerRuns) {
  using namespace game::look;
  const CountdownLook frozen{kFrozenText, kFrozenBar};
  const CountdownLook running{kText, kBarFill};
  const CountdownLook last_seconds{kWarningText, kBarWarning};
  GameHarness game;
  game.frames(kSecond + 30);  // past the first tick, which sets the label's colour
  ASSERT_EQ(countdown_look(game), running);
  game.release("Time_freeze");
  EXPECT_EQ(countdown_look(game), frozen) << "at once";
  game.frames(kSecond);
  game.release("Pause");
  game.frames(10 * kSecond);
  EXPECT_EQ(countdown_look(game), frozen) << "under the pause panel, the freeze still to run";
  game.release("pause/Resume");
  game.frames(4 * kSecond - 1);
  EXPECT_EQ(countdown_look(game), frozen);
  game.frames(1);
  EXPECT_EQ(countdown_look(game), running) << "the freeze has ended";

  // In the last seconds the freeze's ice wins over the warning red, and gives it back.
  GameHarness late;
  late.level().countdown_seconds_left = 6;
  late.frames(kSecond);
  ASSERT_EQ(countdown_look(late), last_seconds);
  late.release("Time_freeze");
  EXPECT_EQ(countdown_look(late), frozen);
  late.frames(5 * kSecond);
  EXPECT_EQ(countdown_look(late), last_seconds);
}

TEST(LevelPauseTest, ABoardClearedDuringAFreezeDealsANormalBoard) {
  GameHarness game;
  game.release("Add_time");
  game.release("Time_freeze");
  game.clear_board();
  ASSERT_EQ(game.global.player_score, 1);
  ASSERT_EQ(game.count_events("screen "), 2);
  // Each power-up is good once per board: the next board offers both again.
  EXPECT_TRUE(shown(game, "Add_time"));
  EXPECT_TRUE(shown(game, "Time_freeze"));
  EXPECT_FALSE(countdown(game).held());
  EXPECT_FALSE(freeze(game).running());
  EXPECT_EQ(game.level().countdown_seconds_left, 30);
  game.frames(kSecond);
  EXPECT_EQ(game.level().countdown_seconds_left, 29);
}

TEST(LevelPauseTest, ResumeResetsTheDrawOrderOfTheCardsStillInPlayOnly) {
  GameHarness game;
  const auto taken = game.pairs()[0];
  find_pair(game, 0);
  ASSERT_EQ(game.level().cards.size(), 6U);
  for (int index = 0; index < 8; ++index) game.card(index).z = 3;
  game.release_card(game.pairs()[1][0]);  // one face up, the rest face down
  game.settle();
  game.release("Pause");
  game.release("pause/Resume");
  for (int index = 0; index < 8; ++index) {
    SCOPED_TRACE(index);
    const bool off = index == taken[0] || index == taken[1];
    EXPECT_EQ(game.card(index).z, off ? 3 : 0);
  }
}

// Back to play a few frames before the last tick: "gameover" then starts while "pullup"
// may still be taking the pause panel away. Whatever is left of it, at the game over only
// the game-over panel shows, and nothing on the pause panel answers.
struct LateResumeCase {
  const char* way;
  std::int64_t frames_before_zero;
};

void PrintTo(const LateResumeCase& c, std::ostream* os) {
  *os << c.way << " " << c.frames_before_zero << " frames before zero";
}

void escape(GameHarness& game) { game.screens().key(*platform::parse_key_name("Escape")); }

class LateResumeTest : public testing::TestWithParam<LateResumeCase> {};

TEST_P(LateResumeTest, OnlyTheGameOverPanelShowsAtZero) {
  const LateResumeCase& c = GetParam();
  GameHarness game;
  constexpr std::int64_t kZero = 30 * kSecond;  // the frame of the last tick, unpaused
  const std::string way = c.way;
  // A pause of exactly one second moves the last tick one second later.
  const std::int64_t paused_frames = way == "Escape twice at once" ? 0 : kSecond;
  game.frames(kZero - c.frames_before_zero);
  if (way == "Resume") {
    game.release("Pause");
    game.frames(paused_frames);
    game.release("pause/Resume");
  } else {
    escape(game);
    game.frames(paused_frames);
    escape(game);
  }
  game.frames(c.frames_before_zero - 1);
  // Until the last tick the board runs as after any Resume.
  ASSERT_FALSE(game.screens().paused());
  ASSERT_EQ(game.level().countdown_seconds_left, 1);
  EXPECT_TRUE(shown(game, "Pause"));
  if (c.frames_before_zero > 1 && c.frames_before_zero <= 24) {
    EXPECT_TRUE(shown(game, "pause")) << "still on its way up";
  }
  game.frames(1);
  ASSERT_EQ(game.level().countdown_seconds_left, 0);

  for (const std::int64_t later : {0, 1, 60}) {
    SCOPED_TRACE(later);
    game.frames(later);
    EXPECT_TRUE(shown(game, "GameOver"));
    EXPECT_TRUE(shown(game, "GameOverDim"));
    EXPECT_FALSE(shown(game, "pause"));
    EXPECT_FALSE(shown(game, "PauseDim"));
    EXPECT_FALSE(shown(game, "Pause"));
  }
  EXPECT_EQ(game.element<platform::Element>("GameOver").alpha, 1);
  // Neither a click where Resume stood nor Escape leaves the game over.
  game.release("pause/Resume");
  escape(game);
  game.frames(60);
  EXPECT_TRUE(game.screens().paused());
  EXPECT_TRUE(game.level().paused);
  EXPECT_FALSE(shown(game, "pause"));
  EXPECT_EQ(game.count_events("anim GUI_Anim pullup"), 1);
}

std::vector<LateResumeCase> late_resume_cases() {
  // "pullup" lasts 24 frames: before it, across it, at its last frame and past it.
  std::vector<LateResumeCase> cases;
  for (const char* way : {"Resume", "Escape twice", "Escape twice at once"}) {
    for (const std::int64_t k : {1, 2, 6, 12, 23, 24, 25, 40}) cases.push_back({way, k});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(LevelPause, LateResumeTest, testing::ValuesIn(late_resume_cases()),
                         [](const testing::TestParamInfo<LateResumeCase>& info) {
                           std::string name = info.param.way;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name + "_" + std::to_string(info.param.frames_before_zero);
                         });

// Under either panel the power-ups do not answer, and they show it.
struct PanelCase {
  const char* name;
  bool game_over;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class PowerUpsUnderAPanelTest : public testing::TestWithParam<PanelCase> {};

TEST_P(PowerUpsUnderAPanelTest, NothingButThePanelAnswers) {
  GameHarness game;
  if (GetParam().game_over) {
    game.frames(30 * kSecond);
    ASSERT_TRUE(shown(game, "GameOver"));
    ASSERT_FALSE(shown(game, "Pause"));
    game.release("Pause");  // hidden: no pause panel over the game-over panel
    EXPECT_FALSE(shown(game, "pause"));
    EXPECT_EQ(game.count_events("anim GUI_Anim dropdown"), 0);
  } else {
    game.release("Pause");
  }
  ASSERT_TRUE(game.screens().paused());
  const int seconds = game.level().countdown_seconds_left;
  for (const char* power_up : {"Add_time", "Time_freeze", "Eye_spy"}) {
    SCOPED_TRACE(power_up);
    EXPECT_TRUE(game.element<platform::Button>(power_up).disabled);
    game.release(power_up);
    EXPECT_TRUE(shown(game, power_up));
  }
  EXPECT_EQ(game.level().countdown_seconds_left, seconds);
  EXPECT_FALSE(countdown(game).held());
  EXPECT_FALSE(freeze(game).running());
}

INSTANTIATE_TEST_SUITE_P(LevelPause, PowerUpsUnderAPanelTest,
                         testing::Values(PanelCase{"pause_panel", false},
                                         PanelCase{"game_over_panel", true}),
                         [](const testing::TestParamInfo<PanelCase>& info) {
                           return info.param.name;
                         });

}  // namespace
