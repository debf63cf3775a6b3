#include "Game_world/scripts/level_look.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Game_world/scenes/card.h"

namespace game::look {
namespace {

bool overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(Rect inner, Vec2 view) {
  return inner.x >= 0 && inner.y >= 0 && inner.x + inner.w <= view.x && inner.y + inner.h <= view.y;
}

// A window grows the game by the factor that fits 1280x720 into it; a smaller one lays out
// in its own pixels down to 800x600, and one too small for that shrinks 800x600 to fit.
TEST(LevelLook, TheViewGrowsToFitTheWindow) {
  const std::pair<Vec2, double> cases[] = {
      {{800, 600}, 1},
      {{1024, 768}, 1},
      {{1280, 720}, 1},
      {{1280, 1024}, 1},
      {{1920, 1080}, 1.5},
      {{2560, 1440}, 2},
      {{3840, 2160}, 3},
      {{2560, 1080}, 1.5},
      {{1920, 1200}, 1.5},
      {{1366, 768}, 768.0 / 720},
      {{640, 480}, 0.8},
      {{320, 240}, 0.4},
      {{1000, 500}, 500.0 / 600},
      {{700, 900}, 700.0 / 800},
  };
  for (const auto& [window, scale] : cases) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    EXPECT_DOUBLE_EQ(view_scale(window), scale);
    const Vec2 view = scaled_view(window);
    EXPECT_NEAR(view.x * scale, window.x, 1e-9);
    EXPECT_NEAR(view.y * scale, window.y, 1e-9);
  }
}

// At every window size from the smallest we support up, the HUD stays in view, clear of
// every card and of itself, with buttons a finger can hit; a larger window is laid out in
// view units, and an odd shape leaves more room on one side.
TEST(LevelLook, TheHudFitsAroundTheBoardAtEverySize) {
  for (const Vec2 window :
       {Vec2{320, 240}, Vec2{640, 480}, Vec2{1000, 500}, Vec2{800, 600}, Vec2{1024, 768},
        Vec2{1280, 720}, Vec2{1366, 768}, Vec2{1920, 1080}, Vec2{2560, 1440}, Vec2{3840, 2160},
        Vec2{2560, 1080}, Vec2{1920, 1200}}) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    const Vec2 view = scaled_view(window);
    const HudLayout layout = hud_layout(view);
    std::vector<Rect> cards;
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 4; ++col) {
        const Vec2 c = card_centre(view, row, col);
        cards.push_back(
            {c.x - kCardWidthPx / 2, c.y - kCardHeightPx / 2, kCardWidthPx, kCardHeightPx});
      }
    }
    Rect rising = layout.feed_back;
    rising.y += layout.feed_back_rise_px;
    const std::vector<std::pair<std::string, Rect>> hud = {
        {"score", layout.score_pill},
        {"timer", layout.timer_pill},
        {"pause", layout.pause},
        {"feedBack", layout.feed_back},
        {"feedBack rising", rising},
        {"Add_time", layout.power_ups[0]},
        {"Time_freeze", layout.power_ups[1]},
        {"Eye_spy", layout.power_ups[2]},
    };
    for (std::size_t i = 0; i < hud.size(); ++i) {
      const auto& [name, rect] = hud[i];
      EXPECT_TRUE(inside(rect, view)) << name;
      for (const Rect& card : cards) EXPECT_FALSE(overlap(rect, card)) << name;
      // The streak text keeps off the mat under the cards too, rising or at rest.
      if (name.starts_with("feedBack")) {
        EXPECT_FALSE(overlap(rect, layout.mat)) << name;
      }
      for (std::size_t j = i + 1; j < hud.size(); ++j) {
        if (name.starts_with("feedBack") && hud[j].first.starts_with("feedBack")) continue;
        EXPECT_FALSE(overlap(rect, hud[j].second)) << name << " and " << hud[j].first;
      }
    }
    for (const Rect& button : {layout.pause, layout.power_ups[0], layout.power_ups[1]}) {
      EXPECT_GE(button.h, 48);
      EXPECT_GE(button.w, 64);
    }
    EXPECT_TRUE(inside(layout.panel, view));
    EXPECT_GE(layout.feed_back.h - 2 * layout.feed_back_margin_px, layout.feed_back_text_px);
  }
}

TEST(LevelLook, TheBackdropCoversTheViewKeepingItsShape) {
  for (const Vec2 view : {Vec2{800, 600}, Vec2{1280, 720}, Vec2{720, 1280}}) {
    const Rect shown = cover(view, {1280, 720});
    EXPECT_LE(shown.x, 0);
    EXPECT_LE(shown.y, 0);
    EXPECT_GE(shown.x + shown.w, view.x);
    EXPECT_GE(shown.y + shown.h, view.y);
    EXPECT_NEAR(shown.w / shown.h, 1280.0 / 720.0, 1e-9);
    EXPECT_NEAR(shown.x + shown.w / 2, view.x / 2, 1e-9);
  }
}

}  // namespace
}  // namespace game::look
