// The game at the window sizes players use. A window larger than 1280x720 shows the frame
// of 1280x720 grown as one: every rectangle, corner, offset and text size by one factor, so
// nothing is left at its small size in a corner and text is asked for at its drawn size.
// At every size the window allows the board and the HUD stay in view and apart, each text
// fits its box, and a click lands where the player sees the card or the button: a window
// too small for 800x600 shows that frame shrunk.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "Game_world/scripts/level_look.h"
#include "Game_world/scripts/level_timing.h"
#include "platform/core/camera.h"
#include "support/game_harness.h"

namespace {

using platform::DrawImage;
using platform::DrawList;
using platform::DrawRect;
using platform::DrawText;
using platform::Rect;
using platform::Vec2;
using test_support::GameHarness;

struct WindowSize {
  Vec2 window;
  double scale;  // window pixels per view unit
};

constexpr WindowSize kSizes[] = {{{320, 240}, 0.4}, {{640, 480}, 0.8}, {{1000, 500}, 500.0 / 600},
                                 {{800, 600}, 1},   {{1280, 720}, 1},  {{1920, 1080}, 1.5},
                                 {{2560, 1440}, 2}, {{3840, 2160}, 3}};

std::string name_of(Vec2 window) {
  return std::to_string(static_cast<int>(window.x)) + "x" +
         std::to_string(static_cast<int>(window.y));
}

// The whole game, seeded alike, with `screen` built for a window of this size.
std::unique_ptr<GameHarness> open_at(Vec2 window, const std::string& screen) {
  auto game = std::make_unique<GameHarness>(test_support::WholeGame{}, 5);
  game->backend().set_viewport(window);
  game->open(screen);
  return game;
}

DrawList frame_of(GameHarness& game) {
  DrawList frame;
  game.screens().draw(frame);
  return frame;
}

bool near(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b)); }

bool grown(Rect small, Rect large, double by) {
  return near(large.x, small.x * by) && near(large.y, small.y * by) &&
         near(large.w, small.w * by) && near(large.h, small.h * by);
}

// One command of the large frame is the small one's grown `by`.
bool grown(const platform::DrawCommand& small, const platform::DrawCommand& large, double by) {
  if (small.index() != large.index()) return false;
  if (const auto* rect = std::get_if<DrawRect>(&small)) {
    const auto& big = std::get<DrawRect>(large);
    return grown(rect->rect, big.rect, by) && rect->color == big.color &&
           near(big.corner_radius, rect->corner_radius * by);
  }
  if (const auto* image = std::get_if<DrawImage>(&small)) {
    const auto& big = std::get<DrawImage>(large);
    return grown(image->rect, big.rect, by) && image->path == big.path &&
           image->alpha == big.alpha && image->tint == big.tint;
  }
  const auto& text = std::get<DrawText>(small);
  const auto& big = std::get<DrawText>(large);
  return grown(text.box, big.box, by) && text.text == big.text && text.color == big.color &&
         text.align == big.align && big.size_px == std::lround(text.size_px * by);
}

testing::AssertionResult same_frame_grown(const DrawList& small, const DrawList& large, double by) {
  if (small.commands.size() != large.commands.size()) {
    return testing::AssertionFailure()
           << small.commands.size() << " commands grew to " << large.commands.size();
  }
  for (std::size_t i = 0; i < small.commands.size(); ++i) {
    if (!grown(small.commands[i], large.commands[i], by)) {
      return testing::AssertionFailure() << "command " << i << " is not grown by " << by;
    }
  }
  return testing::AssertionSuccess();
}

constexpr const char* kBoard = "Game_world/scripts/main";

struct Moment {
  const char* name;
  const char* screen;
  std::function<void(GameHarness&)> reach;
};

void find_mid_shake(GameHarness& game) {
  const auto [a, b] = game.pairs()[0];
  game.release_card(a);
  game.release_card(b);
  // The turn ends, the find shakes the camera, and its first target comes a beat later.
  game.frames(test_support::frames_for(game::timing::kFlipMicros) + 8);
}

const Moment kMoments[] = {
    {"menu", game::kMainMenuPath, [](GameHarness& game) { game.frames(2); }},
    {"fresh_board", kBoard, [](GameHarness& game) { game.frames(2); }},
    {"find_mid_shake", kBoard, find_mid_shake},
    {"pause_panel", kBoard,
     [](GameHarness& game) {
       game.release("Pause");
       game.frames(60);
     }},
    {"game_over", kBoard,
     [](GameHarness& game) {
       game.frames((game.level().countdown_time + 2) * platform::kFrameHz);
     }},
};

TEST(WindowSize, ALargerWindowShowsTheFrameOf1280x720Grown) {
  for (const Moment& moment : kMoments) {
    auto base = open_at({1280, 720}, moment.screen);
    moment.reach(*base);
    const DrawList small = frame_of(*base);
    for (const WindowSize& size : kSizes) {
      if (size.scale <= 1) continue;  // only a larger window grows the frame of 1280x720
      SCOPED_TRACE(std::string(moment.name) + " at " + name_of(size.window));
      auto game = open_at(size.window, moment.screen);
      moment.reach(*game);
      EXPECT_TRUE(same_frame_grown(small, frame_of(*game), size.scale));
    }
  }
}

// A window maximised or restored mid-play shows what a screen built at the new size shows.
TEST(WindowSize, AResizedWindowShowsWhatOneBuiltAtItsSizeShows) {
  for (const char* screen : {kBoard, game::kMainMenuPath}) {
    for (const WindowSize& size : kSizes) {
      SCOPED_TRACE(std::string(screen) + " resized to " + name_of(size.window));
      auto built = open_at(size.window, screen);
      auto resized = open_at({1280, 720}, screen);
      resized->backend().set_viewport(size.window);
      resized->screens().viewport_changed();
      built->frames(2);
      resized->frames(2);
      EXPECT_TRUE(same_frame_grown(frame_of(*built), frame_of(*resized), 1));
    }
  }
}

// The comparison above would pass on a shake that never moved; this one has.
TEST(WindowSize, TheShakeComparedIsUnderWay) {
  auto game = open_at({1920, 1080}, kBoard);
  find_mid_shake(*game);
  const Vec2 offset = game->screen().camera()->offset;
  EXPECT_GT(std::abs(offset.x) + std::abs(offset.y), 1);
}

bool overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(Rect inner, Vec2 window) {
  return inner.x >= 0 && inner.y >= 0 && inner.x + inner.w <= window.x &&
         inner.y + inner.h <= window.y;
}

// Every text of the frame lies in the window, in a box at least as tall as its letters.
void expect_texts_fit(const DrawList& frame, Vec2 window) {
  for (const platform::DrawCommand& command : frame.commands) {
    const auto* text = std::get_if<DrawText>(&command);
    if (text == nullptr) continue;
    EXPECT_TRUE(inside(text->box, window)) << '"' << text->text << "\" leaves the view";
    EXPECT_LE(text->size_px, text->box.h) << '"' << text->text << "\" is taller than its box";
  }
}

TEST(WindowSize, TheBoardAndTheHudStayInViewApartAndLegible) {
  for (const WindowSize& size : kSizes) {
    SCOPED_TRACE(name_of(size.window));
    auto game = open_at(size.window, kBoard);
    game->frames(2);
    std::vector<Rect> cards;
    for (int index = 0; index < 8; ++index) {
      cards.push_back(game->card(index).button().screen_rect());
      EXPECT_TRUE(inside(cards.back(), size.window)) << "card " << index;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
      for (std::size_t j = i + 1; j < cards.size(); ++j) EXPECT_FALSE(overlap(cards[i], cards[j]));
    }
    const char* hud[] = {"Score",    "count_down",  "TimeBar", "Pause",
                         "Add_time", "Time_freeze", "Eye_spy"};
    for (const char* path : hud) {
      const auto& element = game->element<platform::Element>(path);
      const Rect rect = element.global_transform().apply(element.local_bounds());
      EXPECT_TRUE(inside(rect, size.window)) << path;
      for (const Rect& card : cards) EXPECT_FALSE(overlap(rect, card)) << path << " over a card";
    }
    expect_texts_fit(frame_of(*game), size.window);
    game->release("Pause");
    game->frames(60);
    const Rect panel = game->element<platform::Panel>("pause").screen_rect();
    EXPECT_TRUE(inside(panel, size.window));
    expect_texts_fit(frame_of(*game), size.window);

    auto menu = open_at(size.window, game::kMainMenuPath);
    menu->frames(2);
    expect_texts_fit(frame_of(*menu), size.window);
    EXPECT_TRUE(inside(menu->element<platform::Button>("Play").screen_rect(), size.window));
  }
}

// A click is aimed where the look puts a card or Pause for the window, not where the
// elements say they are, so a hit area left at the small size would miss it.
TEST(WindowSize, ClicksLandOnWhatTheWindowShows) {
  for (const WindowSize& size : kSizes) {
    SCOPED_TRACE(name_of(size.window));
    const double scale = game::look::view_scale(size.window);
    ASSERT_DOUBLE_EQ(scale, size.scale);
    const Vec2 view = game::look::scaled_view(size.window);
    auto game = open_at(size.window, kBoard);
    game->frames(2);
    const Vec2 card = game::look::card_centre(view, 0, 3);
    game->press_release({card.x * scale, card.y * scale});
    EXPECT_EQ(game->card(3).animator().playing(), std::optional<std::string>(game::kTurnOver));
    game->frames(test_support::frames_for(game::timing::kFlipMicros));
    const Vec2 pause = game::look::hud_layout(view).pause.centre();
    game->press_release({pause.x * scale, pause.y * scale});
    EXPECT_TRUE(game->level().paused);

    auto menu = open_at(size.window, game::kMainMenuPath);
    menu->release("Play");
    menu->frames(1);
    EXPECT_NE(dynamic_cast<game::Level*>(&menu->screen()), nullptr) << "Play missed";
  }
}

}  // namespace
