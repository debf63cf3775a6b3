// A whole session with a gamepad alone, through the pad's own road into the game (the
// events a controller reports, then the keyboard's path): the menu, a cleared board, the
// pause, the game over, Retry, and back to the menu. The player steers by the ring, so the
// test does too: it presses the d-pad towards what it wants until the ring is there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/app/headless_loop.h"
#include "support/game_harness.h"

namespace {

using test_support::GameHarness;

class Pad {
 public:
  explicit Pad(GameHarness& game) : game_(game) {
    loop_.pad({.kind = platform::PadEvent::Kind::Connected, .pad = kPad}, now());
  }
  void press(const char* name) {
    for (const bool down : {true, false}) {
      loop_.pad({.kind = platform::PadEvent::Kind::Button,
                 .pad = kPad,
                 .button = *platform::parse_pad_button(name),
                 .down = down},
                now());
    }
  }
  void steer_to(const platform::Element& target) {
    for (int tries = 0; tries < 12 && game_.screens().focused() != &target; ++tries) {
      ASSERT_NE(game_.screens().focused(), nullptr) << "no ring to steer from";
      const platform::Vec2 way =
          target.screen_rect().centre() - game_.screens().focused()->screen_rect().centre();
      press(std::abs(way.x) > std::abs(way.y) ? (way.x < 0 ? "left" : "right")
                                              : (way.y < 0 ? "up" : "down"));
    }
    ASSERT_EQ(game_.screens().focused(), &target) << target.path();
  }

 private:
  static constexpr int kPad = 3;
  platform::Micros now() const { return game_.platform().now(); }

  GameHarness& game_;
  platform::HeadlessLoop loop_{game_.platform()};
};

std::string focused_path(GameHarness& game) {
  const platform::Element* focused = game.screens().focused();
  return focused != nullptr ? focused->path() : "";
}

TEST(GamepadRun, MenuToGameOverRetryAndBackToTheMenuWithThePadAlone) {
  GameHarness game(test_support::WholeGame{}, 7);
  game.open(game::kMainMenuPath);
  Pad pad(game);

  pad.press("b");  // the menu has no panel to close: nothing happens
  pad.press("a");  // the first press shows the ring on Play and presses nothing
  ASSERT_EQ(game.screen().resource_path(), game::kMainMenuPath);
  ASSERT_EQ(focused_path(game), "Play");
  pad.press("a");
  ASSERT_EQ(game.level().config_name(), "easy_forest") << "B changed the menu's choice";
  EXPECT_EQ(game.screens().focused(), &game.card(0).button()) << "the new screen shows the ring";

  for (const auto& [first, second] : game.pairs()) {
    pad.steer_to(game.card(first).button());
    pad.press("a");
    pad.steer_to(game.card(second).button());
    pad.press("a");
    game.settle();
  }
  game.frames(2);
  ASSERT_EQ(game.global.player_score, 1) << "the board was not cleared";
  EXPECT_EQ(game.screens().focused(), &game.card(0).button());

  pad.press("start");
  ASSERT_TRUE(game.level().paused);
  EXPECT_EQ(focused_path(game), "pause/Resume") << "the panel shows the ring as it opens";
  game.frames(60);
  pad.press("b");
  ASSERT_FALSE(game.level().paused);
  game.frames(30);
  EXPECT_EQ(game.screens().focused(), &game.card(0).button()) << "back where it stood";

  game.frames(31 * platform::kFrameHz);
  ASSERT_TRUE(game.element<platform::Element>("GameOver").visible());
  ASSERT_EQ(focused_path(game), "GameOver/Retry") << "the panel shows the ring as it opens";
  pad.press("a");
  ASSERT_FALSE(game.level().paused) << "Retry did not start a new run";
  EXPECT_EQ(game.global.player_score, 0);

  game.frames(31 * platform::kFrameHz);
  pad.steer_to(game.element<platform::Element>("GameOver/MainMenu"));
  pad.press("a");
  ASSERT_EQ(game.screen().resource_path(), game::kMainMenuPath);
  EXPECT_EQ(focused_path(game), "Play");
}

}  // namespace
