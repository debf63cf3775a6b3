// The scene transition over a level screen: its timing, what a player sees and can touch
// while it runs, a switch to nowhere, a second call while one runs, and a change made from
// a paused screen.
#include "Game_world/tools/transition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Game_world/scenes/main_menu.h"
#include "platform/core/key.h"
#include "support/captured_diagnostics.h"
#include "support/game_harness.h"

namespace {

using test_support::GameHarness;

constexpr const char* kOther = "test/Other";
constexpr const char* kFadeOut = "anim TransitionAnim fade";
constexpr const char* kFadeIn = "anim TransitionAnim fade backwards";
// 0.5 s of delay, then 0.4 s of fade each way.
constexpr std::int64_t kFadeOutStart = 30;
constexpr std::int64_t kSwitchFrame = 54;
constexpr std::int64_t kDoneFrame = 78;

// Everything since `from` in the harness's event record.
std::vector<std::string> events_since(GameHarness& game, std::size_t from) {
  const auto& all = game.events();
  return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
}

struct Fixture {
  GameHarness game;
  game::Transition& transition;
  int changed = 0;

  Fixture() : transition(game::add_transition(game.screens())) {
    game.screens().register_screen(kOther, [](platform::Platform& platform) {
      return std::make_unique<platform::Screen>(kOther, platform);
    });
    transition.scene_changed.connect([this] { ++changed; });
  }
  const platform::Element& black() { return *transition.find("black"); }
  std::string screen() { return game.screens().current()->resource_path(); }
};

struct DelayCase {
  double delay;
  std::int64_t fade_frame;  // the frame in which the fade out starts
};

TEST(TransitionTest, TheFadeOutStartsAfterTheDelayAndTheCallerGoesOnAtOnce) {
  const DelayCase cases[] = {{0.5, kFadeOutStart}, {0, 1}, {1.25, 75}};
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.delay);
    Fixture f;
    ASSERT_EQ(game::find_transition(f.game.screens()), &f.transition);
    const std::size_t before = f.game.events().size();
    ASSERT_TRUE(c.delay == 0.5 ? f.transition.change_scene(kOther)
                               : f.transition.change_scene(kOther, c.delay));
    // Back with the caller: nothing of the change has happened yet.
    EXPECT_TRUE(events_since(f.game, before).empty());
    EXPECT_FALSE(f.black().visible());
    EXPECT_EQ(f.screen(), game::kMainBoardPath);
    f.game.frames(c.fade_frame - 1);
    EXPECT_EQ(f.game.count_events(kFadeOut), 0);
    f.game.frames(1);
    EXPECT_EQ(f.game.count_events(kFadeOut), 1);
  }
}

TEST(TransitionTest, SceneChangedComesOnceTheNewScreenIsUpAndUncovered) {
  Fixture f;
  const std::size_t before = f.game.events().size();
  f.transition.change_scene(kOther);
  f.game.frames(kSwitchFrame - 10);
  // Fading out: the old screen is still there but takes no input through the black.
  const int card_anims = f.game.count_events("anim card:");
  f.game.release_card(0);
  f.game.frames(1);
  EXPECT_EQ(f.game.count_events("anim card:"), card_anims);

  f.game.frames(kSwitchFrame - f.game.frame_index());
  EXPECT_EQ(f.screen(), kOther);
  // The switch happened unseen: the black, drawn last, covers the whole view.
  platform::DrawList frame;
  f.game.screens().draw(frame);
  const auto* cover = std::get_if<platform::DrawRect>(&frame.commands.back());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->rect.w, 1280);
  EXPECT_EQ(cover->rect.h, 720);
  EXPECT_EQ(cover->color.a, 255);

  f.game.frames(kDoneFrame - 1 - f.game.frame_index());
  EXPECT_EQ(f.changed, 0);
  f.game.frames(1);
  EXPECT_EQ(f.changed, 1);
  EXPECT_FALSE(f.black().visible());
  EXPECT_FALSE(f.transition.busy());
  EXPECT_EQ(events_since(f.game, before),
            (std::vector<std::string>{kFadeOut, kFadeIn, std::string("screen ") + kOther,
                                      "signal scene_changed"}));
  f.game.frames(120);
  EXPECT_EQ(f.changed, 1);
}

// Calm motion: no black between, the switch at the end of the delay, and the old screen's
// last frame fading out over the new one for a quarter second; then scene_changed.
TEST(TransitionTest, InCalmMotionTheOldScreenCrossFadesIntoTheNew) {
  Fixture f;
  f.game.platform().set_motion(platform::Motion::Calm);
  platform::DrawList old_frame;
  f.game.screens().draw(old_frame);
  const std::size_t before = f.game.events().size();
  f.transition.change_scene(kOther);
  f.game.frames(kFadeOutStart - 1);
  EXPECT_EQ(f.screen(), game::kMainBoardPath);
  f.game.frames(1);
  EXPECT_EQ(f.screen(), kOther) << "the switch waits for nothing but the delay";
  EXPECT_FALSE(f.black().visible());

  // Halfway: every part of the old frame, at about half its alpha, over the new screen.
  f.game.frames(7);
  platform::DrawList frame;
  f.game.screens().draw(frame);
  ASSERT_GE(frame.commands.size(), old_frame.commands.size());
  const auto* backdrop = std::get_if<platform::DrawImage>(
      &frame.commands[frame.commands.size() - old_frame.commands.size()]);
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->path, std::get<platform::DrawImage>(old_frame.commands.front()).path);
  EXPECT_NEAR(backdrop->alpha, 0.5, 0.1);

  f.game.frames(7);
  EXPECT_EQ(f.changed, 0);
  f.game.frames(1);
  EXPECT_EQ(f.changed, 1);
  f.game.screens().draw(frame);
  EXPECT_TRUE(frame.commands.empty()) << "the old frame is gone once the fade has ended";
  EXPECT_EQ(events_since(f.game, before),
            (std::vector<std::string>{"anim TransitionAnim cross_fade",
                                      std::string("screen ") + kOther, "signal scene_changed"}));
}

TEST(TransitionTest, AFailedSwitchKeepsTheScreenAndStillFadesBackAndReports) {
  Fixture f;
  const platform::Screen* level = f.game.screens().current();
  f.transition.change_scene("Game_world/scenes/Nowhere");
  f.game.frames(kSwitchFrame - 1);
  test_support::CapturedDiagnostics diagnostics;
  f.game.frames(1);
  const std::string err = diagnostics.take();
  EXPECT_NE(err.find("Game_world/scenes/Nowhere"), std::string::npos);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  f.game.frames(kDoneFrame - kSwitchFrame);
  EXPECT_EQ(f.game.screens().current(), level);
  EXPECT_EQ(f.game.count_events("screen "), 1);
  EXPECT_EQ(f.game.count_events(kFadeIn), 1);
  EXPECT_EQ(f.changed, 1);
  EXPECT_FALSE(f.black().visible());
  EXPECT_TRUE(f.transition.change_scene(kOther, 0));  // ready for the next call
}

// A second call while one runs is refused with one line; the first runs on unchanged.
TEST(TransitionTest, ACallDuringAnotherIsIgnored) {
  for (const std::int64_t at : {std::int64_t{10}, kSwitchFrame - 5, kDoneFrame - 5}) {
    SCOPED_TRACE(at);
    Fixture f;
    f.transition.change_scene(kOther);
    f.game.frames(at);
    test_support::CapturedDiagnostics diagnostics;
    EXPECT_FALSE(f.transition.change_scene(game::kMainBoardPath, 0));
    const std::string err = diagnostics.take();
    EXPECT_NE(err.find("ignored"), std::string::npos);
    f.game.frames(kDoneFrame + 60 - at);
    EXPECT_EQ(f.screen(), kOther);
    EXPECT_EQ(f.game.count_events("screen "), 2);
    EXPECT_EQ(f.changed, 1);
  }
}

// A change made from a paused level: the pause panel, the game-over panel, or a pause
// (Escape) in the middle of the fade. The old board stands still under the fade; the next
// screen, a menu or a level, runs and answers as if entered by any other way.
struct PausedLeaveCase {
  const char* name;
  const char* to;
  std::function<void(GameHarness&)> before;  // puts the level where the change is asked
  std::int64_t escape_at;                    // a frame of the change at which Escape comes, or 0
};

void PrintTo(const PausedLeaveCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class PausedLeaveTest : public testing::TestWithParam<PausedLeaveCase> {};

TEST_P(PausedLeaveTest, TheNextScreenRuns) {
  const PausedLeaveCase& c = GetParam();
  GameHarness game(test_support::WholeGame{});
  game.open(game::kMainBoardPath);
  game::Transition& transition = game::add_transition(game.screens());
  game.frames(30);
  c.before(game);
  transition.change_scene(c.to);
  if (c.escape_at > 0) {
    game.frames(c.escape_at);
    ASSERT_FALSE(game.screens().paused());
    game.screens().key(*platform::parse_key_name("Escape"));
  }
  ASSERT_TRUE(game.screens().paused());
  const int seconds = game.level().countdown_seconds_left;
  game.frames(kSwitchFrame - 1 - (c.escape_at > 0 ? c.escape_at : 0));
  EXPECT_TRUE(game.screens().paused());  // still the old board, standing under the fade
  EXPECT_EQ(game.level().countdown_seconds_left, seconds);
  game.frames(1);
  ASSERT_EQ(game.screen().resource_path(), c.to);
  EXPECT_FALSE(game.screens().paused());
  game.frames(kDoneFrame - kSwitchFrame);
  ASSERT_FALSE(transition.busy());

  if (std::string(c.to) == game::kMainMenuPath) {
    auto& menu = dynamic_cast<game::MainMenu&>(game.screen());
    game.release("mode");
    EXPECT_EQ(menu.mode, "medium");
    game.release("Play");
    EXPECT_EQ(game.screen().resource_path(), test_support::catalogue().menu.medium_F);
  } else {
    EXPECT_FALSE(game.level().paused);
    EXPECT_TRUE(game.element<platform::Element>("Pause").visible());
    const int full = game.level().countdown_time;
    ASSERT_EQ(game.level().countdown_seconds_left, full);
    game.frames(platform::kFrameHz);
    EXPECT_EQ(game.level().countdown_seconds_left, full - 1);
  }
}

void under_pause_panel(GameHarness& game) { game.release("Pause"); }
void under_game_over(GameHarness& game) {
  game.frames((game.level().countdown_seconds_left + 1) * platform::kFrameHz);
}
void running(GameHarness&) {}

INSTANTIATE_TEST_SUITE_P(
    Transition, PausedLeaveTest,
    testing::Values(
        PausedLeaveCase{"pause_panel_to_menu", game::kMainMenuPath, under_pause_panel, 0},
        PausedLeaveCase{"pause_panel_to_level", game::kMainBoardPath, under_pause_panel, 0},
        PausedLeaveCase{"game_over_to_menu", game::kMainMenuPath, under_game_over, 0},
        PausedLeaveCase{"game_over_to_level", game::kMainBoardPath, under_game_over, 0},
        PausedLeaveCase{"escape_in_the_delay_to_menu", game::kMainMenuPath, running, 10},
        PausedLeaveCase{"escape_in_the_fade_to_menu", game::kMainMenuPath, running, 40},
        PausedLeaveCase{"escape_in_the_fade_to_level", game::kMainBoardPath, running, 40}),
    [](const testing::TestParamInfo<PausedLeaveCase>& info) { return info.param.name; });

TEST(TransitionTest, ABadDelayIsRefused) {
  Fixture f;
  for (const double delay : {-0.5, 1e12, std::nan("")}) {
    test_support::CapturedDiagnostics diagnostics;
    EXPECT_FALSE(f.transition.change_scene(kOther, delay));
    EXPECT_NE(diagnostics.take().find("ignored"), std::string::npos);
  }
  EXPECT_FALSE(f.transition.busy());
}

}  // namespace
