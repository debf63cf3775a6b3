// The options panel on the menu and over a paused board, and the ways out: its controls by
// name, where it returns to, the volume every sound plays at, calm motion through a find
// and the panels, fullscreen, the language shown at once behind the panel, the state
// line's preferences, the keys and the pad, Leave with its question, and Quit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game_world/scenes/main_menu.h"
#include "Game_world/scripts/languages.h"
#include "Game_world/scripts/level_look.h"
#include "platform/app/state_line.h"
#include "platform/core/key.h"
#include "platform/core/label.h"
#include "platform/core/slider.h"
#include "platform/core/translate.h"
#include "support/game_harness.h"
#include "support/languages.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

using platform::Motion;
using test_support::GameHarness;
using test_support::WholeGame;

void key(GameHarness& game, const char* name) {
  game.screens().key(*platform::parse_key_name(name));
}
bool shown(GameHarness& game, std::string_view path) {
  return game.element<platform::Element>(path).visible_in_tree();
}
std::string text(GameHarness& game, std::string_view path) {
  if (auto* button = game.screen().find_as<platform::Button>(path)) return button->text;
  return game.element<platform::Label>(path).text;
}
std::string focused(GameHarness& game) {
  const platform::Element* element = game.screens().focused();
  return element != nullptr ? element->path() : "";
}
int volume(GameHarness& game) { return game.platform().preferences().volume; }

// Where the panel opens from, and what is there again once it has gone.
struct Host {
  const char* name;
  std::function<void(GameHarness&)> open;   // up to the options panel
  std::function<void(GameHarness&)> check;  // what the panel returned to
  const char* opener;                       // the button that opens it
  std::vector<const char*> keys;            // from the first key to the opener
};

std::vector<Host> hosts() {
  return {
      {"menu",
       [](GameHarness& game) {
         game.open(game::kMainMenuPath);
         game.release("Options");
       },
       [](GameHarness& game) {
         EXPECT_EQ(game.screen().resource_path(), game::kMainMenuPath);
         EXPECT_FALSE(game.screens().paused());
       },
       "Options",
       {"Down", "Up"}},  // the ring shows on Play; Options stands above it
      {"pause",
       [](GameHarness& game) {
         game.open(game::kMainBoardPath);
         game.release("Pause");
         game.frames(30);
         game.release("pause/Options");
       },
       [](GameHarness& game) {
         EXPECT_TRUE(game.level().paused);
         EXPECT_TRUE(shown(game, "pause"));
         EXPECT_EQ(game.level().countdown_seconds_left, 30) << "the board ran under the panel";
       },
       "pause/Options",
       {"Down", "Down"}},  // the ring shows on Resume; Options is under it, on the left
  };
}

TEST(OptionsPanel, OpensOverTheMenuAndThePauseAndGoesBackWhereItCameFrom) {
  using Close = std::function<void(GameHarness&)>;
  const std::vector<std::pair<const char*, Close>> closes = {
      {"back", [](GameHarness& game) { game.release("options/back"); }},
      {"Escape", [](GameHarness& game) { key(game, "Escape"); }},
  };
  for (const Host& host : hosts()) {
    for (const auto& [way, close] : closes) {
      SCOPED_TRACE(std::string(host.name) + ", closed by " + way);
      GameHarness game(WholeGame{}, 5);
      host.open(game);
      game.frames(30);
      ASSERT_TRUE(shown(game, "options"));
      for (const char* control :
           {"volume_down", "volume", "volume_up", "motion", "fullscreen", "language", "back"}) {
        EXPECT_TRUE(shown(game, std::string("options/") + control)) << control;
      }
      close(game);
      game.frames(30);
      EXPECT_FALSE(shown(game, "options"));
      host.check(game);
    }
  }
}

// The volume moves by ten within 0 and 100, by its buttons or where the bar is clicked, and
// every sound after plays at it; the menu's audio toggle still silences everything.
TEST(OptionsPanel, TheVolumeReachesEverySoundAndTheAudioToggleStillSilences) {
  GameHarness game(WholeGame{}, 5);
  game.open(game::kMainBoardPath);
  game.release("Pause");
  game.frames(30);
  game.release("pause/Options");
  game.frames(30);
  for (int i = 0; i < 3; ++i) game.release("options/volume_down");
  EXPECT_EQ(volume(game), 70);
  EXPECT_EQ(game.element<platform::Slider>("options/volume").value, 70);
  EXPECT_EQ(text(game, "options/volume_value"), "[center]70[/center]");
  for (int i = 0; i < 5; ++i) game.release("options/volume_up");
  EXPECT_EQ(volume(game), 100);
  for (int i = 0; i < 11; ++i) game.release("options/volume_down");
  EXPECT_EQ(volume(game), 0);
  const platform::Rect bar = game.element<platform::Slider>("options/volume").screen_rect();
  game.press_release({bar.x + bar.w * 0.31, bar.centre().y});
  EXPECT_EQ(volume(game), 30);

  game.release("options/back");
  game.frames(30);
  game.release("pause/Resume");
  game.frames(30);
  const std::uint64_t played = game.backend().played_count();
  game.release_card(0);
  ASSERT_EQ(game.backend().played_count(), played + 1);
  EXPECT_EQ(game.backend().last_played_volume(), 30);

  game.global.audio = game::kAudioOff;
  game.settle();
  game.release_card(1);
  EXPECT_EQ(game.backend().played_count(), played + 1) << "audio off, whatever the volume";
}

// Calm: the camera stays at (0, 0) through a find, the pause panel fades in where it rests
// instead of dropping, the streak text does not rise; the card still turns.
TEST(OptionsPanel, CalmMotionHoldsTheViewAndThePanelsStill) {
  for (const Motion motion : {Motion::Full, Motion::Calm}) {
    SCOPED_TRACE(platform::motion_name(motion));
    GameHarness game(WholeGame{}, 5);
    game.open(game::kMainBoardPath);
    if (motion == Motion::Calm) {
      game.release("Pause");
      game.frames(30);
      game.release("pause/Options");
      game.release("options/motion");
      EXPECT_EQ(text(game, "options/motion"), "Calm");
      game.release("options/back");
      game.frames(30);
      game.release("pause/Resume");
      game.frames(30);
    }
    EXPECT_EQ(game.platform().motion(), motion);
    const auto pair = game.pairs()[0];
    game.release_card(pair[0]);
    game.release_card(pair[1]);
    double furthest = 0;
    std::vector<double> streak_y;
    for (int frame = 0; frame < 60; ++frame) {
      game.frames(1);
      const platform::Vec2 offset = game.screen().camera()->offset;
      furthest = std::max({furthest, std::abs(offset.x), std::abs(offset.y)});
      streak_y.push_back(game.element<platform::Element>("feedBack").position.y);
    }
    ASSERT_EQ(game.count_events("signal HIT"), 1);
    EXPECT_EQ(game.count_events("anim card:"), 4) << "two turns and two deletes";
    EXPECT_EQ(furthest > 0, motion == Motion::Full) << furthest;
    EXPECT_EQ(*std::max_element(streak_y.begin(), streak_y.end()) > streak_y.back(),
              motion == Motion::Full);

    game.release("Pause");
    game.frames(1);
    const double rest = (720 - game::look::kPanelSize.y) / 2;
    EXPECT_EQ(game.element<platform::Element>("pause").position.y == rest, motion == Motion::Calm)
        << "a frame into dropdown";
    game.frames(30);
    EXPECT_EQ(game.element<platform::Element>("pause").position.y, rest);
    EXPECT_EQ(game.element<platform::Element>("pause").alpha, 1);
  }
}

TEST(OptionsPanel, FullscreenIsTheWindowsSwitchAndShowsItsState) {
  GameHarness game(WholeGame{}, 5);
  game.open(game::kMainMenuPath);
  game.release("Options");
  EXPECT_EQ(text(game, "options/fullscreen"), "Off");
  game.release("options/fullscreen");
  EXPECT_TRUE(game.backend().fullscreen());
  EXPECT_EQ(text(game, "options/fullscreen"), "On");
  game.platform().set_fullscreen(false);  // as F11 does
  EXPECT_EQ(text(game, "options/fullscreen"), "Off");
}

// The languages come round from the desktop's, each in its own name, and a change shows at
// once on the panel and behind it: on the menu, and on the pause panel over a board.
TEST(OptionsPanel, ALanguageShowsAtOnceOnThePanelAndBehindIt) {
  test_support::SessionLanguage session("");
  GameHarness game(WholeGame{}, 5);
  game.open(game::kMainMenuPath);
  game.release("Options");
  std::vector<std::string> names = {text(game, "options/language")};
  for (std::size_t i = 0; i < game::kLanguages.size(); ++i) {
    game.release("options/language");
    names.push_back(text(game, "options/language"));
  }
  game.release("options/language");
  EXPECT_EQ(text(game, "options/language"), names.front()) << "round to the desktop's again";
  const std::vector<std::string> own = {"the desktop's language",
                                        "English",
                                        "Deutsch",
                                        "Français",
                                        "Español",
                                        "Italiano",
                                        "Português (Brasil)",
                                        "Nederlands",
                                        "Polski",
                                        "Čeština",
                                        "Svenska",
                                        "Türkçe",
                                        "Ελληνικά",
                                        "Русский",
                                        "Українська",
                                        "日本語",
                                        "简体中文",
                                        "繁體中文",
                                        "한국어",
                                        "العربية",
                                        "עברית",
                                        "فارسی",
                                        "हिन्दी",
                                        "ไทย",
                                        "Tiếng Việt",
                                        "Bahasa Indonesia",
                                        "Magyar",
                                        "Română",
                                        "Suomi",
                                        "Dansk",
                                        "Norsk bokmål",
                                        "Català"};
  EXPECT_EQ(names, own);

  while (game.platform().preferences().language != "de") game.release("options/language");
  EXPECT_EQ(text(game, "options/language"), "Deutsch");
  EXPECT_EQ(text(game, "options/back"), platform::tr("Back"));
  EXPECT_NE(text(game, "options/back"), "Back");
  EXPECT_EQ(text(game, "Play"), "Spielen");
  EXPECT_EQ(text(game, "mode/mode_text"), "[center]leicht[center]");
  EXPECT_EQ(text(game, "audio/audioText"), "[center]Ton: An[center]");
  EXPECT_EQ(dynamic_cast<game::MainMenu&>(game.screen()).mode, "easy")
      << "the menu's fields keep the game's own words";

  game.release("options/back");
  game.frames(30);
  game.release("Play");
  game.release("Pause");
  EXPECT_EQ(text(game, "pause/Score_pause"), "[center]PUNKTE: 0 [/center]");
  game.frames(30);
  game.release("pause/Options");
  while (!game.platform().preferences().language.empty()) game.release("options/language");
  EXPECT_EQ(text(game, "pause/Title"), "[center]PAUSED[/center]");
  EXPECT_EQ(text(game, "pause/Score_pause"), "[center]SCORE: 0 [/center]");
  EXPECT_EQ(text(game, "count_down"), "[center] TIME: 30[/center]");
}

TEST(OptionsPanel, TheStateLineTellsThePreferences) {
  test_support::SessionLanguage session("");
  GameHarness game(WholeGame{}, 5);
  game.open(game::kMainMenuPath);
  const auto preferences = [&game] {
    return platform::build_state_line(game.platform(), {})["preferences"];
  };
  EXPECT_EQ(preferences(),
            platform::Json::parse(
                R"({"volume": 100, "motion": "full", "fullscreen": false, "language": ""})"));
  game.release("Options");
  game.release("options/volume_down");
  game.release("options/motion");
  game.release("options/fullscreen");
  game.release("options/language");
  game.release("options/language");
  EXPECT_EQ(preferences(),
            platform::Json::parse(
                R"({"volume": 90, "motion": "calm", "fullscreen": true, "language": "de"})"));
}

// Keys reach every control: the ring is on the panel's first control as it opens, the
// arrows never leave the panel, and closing gives it back to the button that opened it.
TEST(OptionsPanel, TheHighlightOpensOnThePanelAndStaysThere) {
  for (const Host& host : hosts()) {
    SCOPED_TRACE(host.name);
    GameHarness game(WholeGame{}, 5);
    host.open(game);
    game.release("options/back");
    game.frames(30);
    for (const char* name : host.keys) key(game, name);  // the player takes the keys
    ASSERT_EQ(focused(game), host.opener);
    key(game, "Return");
    EXPECT_EQ(focused(game), "options/volume_down");
    const std::vector<std::pair<const char*, const char*>> walk = {
        {"Up", "options/volume_down"},   {"Right", "options/volume_up"},
        {"Right", "options/volume_up"},  {"Down", "options/motion"},
        {"Down", "options/fullscreen"},  {"Down", "options/language"},
        {"Down", "options/back"},        {"Down", "options/back"},
        {"Left", "options/volume_down"}, {"Down", "options/motion"},
        {"Down", "options/fullscreen"},  {"Down", "options/language"},
        {"Up", "options/fullscreen"},    {"Down", "options/language"},
        {"Down", "options/back"},
    };
    for (const auto& [arrow, expected] : walk) {
      key(game, arrow);
      EXPECT_EQ(focused(game), expected) << "after " << arrow;
    }
    key(game, "Return");
    game.frames(30);
    EXPECT_FALSE(shown(game, "options"));
    EXPECT_EQ(focused(game), host.opener);
    host.check(game);
  }
}

// Leave asks first, the highlight on No; No goes back to the pause panel, Yes ends the run
// as MainMenu does: the score back to 0, on the menu, and nothing written.
TEST(LeavePanel, AsksFirstAndYesEndsTheRunAsMainMenuDoes) {
  GameHarness game(WholeGame{}, 5);
  game.open(game::kMainBoardPath);
  game.clear_board();
  ASSERT_EQ(game.global.player_score, 1);
  key(game, "Escape");
  game.frames(30);
  for (const char* name : {"Down", "Down", "Right"}) key(game, name);  // Resume, Options, Leave
  ASSERT_EQ(focused(game), "pause/Leave");
  key(game, "Return");
  game.frames(30);
  EXPECT_TRUE(shown(game, "leave"));
  EXPECT_EQ(focused(game), "leave/No");
  key(game, "Return");
  game.frames(30);
  EXPECT_FALSE(shown(game, "leave"));
  EXPECT_TRUE(shown(game, "pause"));
  EXPECT_TRUE(game.level().paused);
  EXPECT_EQ(focused(game), "pause/Leave");

  const int writes = game.count_events("write ");
  game.release("pause/Leave");
  game.frames(30);
  game.release("leave/Yes");
  EXPECT_EQ(game.screen().resource_path(), game::kMainMenuPath);
  EXPECT_EQ(game.global.player_score, 0);
  EXPECT_FALSE(game.screens().paused());
  EXPECT_EQ(game.count_events("write "), writes);
}

// Options and Leave sit on the pause panel under Resume: in view, and clear of everything
// the level screen had before them, at the smallest size, the design size and 4K.
TEST(LeavePanel, ThePauseButtonsCoverNothingTheScreenHad) {
  const auto area = [](const platform::Element& element) {
    return element.global_transform().apply(element.local_bounds());
  };
  const auto overlap = [](platform::Rect a, platform::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  for (const platform::Vec2 size :
       {platform::Vec2{800, 600}, platform::Vec2{1280, 720}, platform::Vec2{3840, 2160}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    GameHarness game(WholeGame{}, 5);
    game.backend().set_viewport(size);
    game.open(game::kMainBoardPath);
    std::vector<std::pair<std::string, platform::Rect>> had;
    for (const char* path : {"Pause", "Add_time", "Time_freeze", "Eye_spy", "Score", "count_down",
                             "TimeBar", "feedBack"}) {
      had.emplace_back(path, area(game.element<platform::Element>(path)));
    }
    game.release("Pause");
    game.frames(60);
    for (const char* path : {"pause/Title", "pause/Score_pause", "pause/Resume"}) {
      had.emplace_back(path, area(game.element<platform::Element>(path)));
    }
    for (const char* path : {"pause/Options", "pause/Leave"}) {
      const platform::Rect rect = game.element<platform::Element>(path).screen_rect();
      EXPECT_GE(rect.x, 0) << path;
      EXPECT_GE(rect.y, 0) << path;
      EXPECT_LE(rect.x + rect.w, size.x) << path;
      EXPECT_LE(rect.y + rect.h, size.y) << path;
      for (const auto& [name, other] : had)
        EXPECT_FALSE(overlap(rect, other)) << path << ", " << name;
    }
  }
}

// The menu's Quit ends the program as closing the window does: a script's later lines
// never run, and the status is 0.
TEST(MenuQuit, EndsTheGameAsClosingTheWindowDoes) {
  const auto data = test_support::fresh_temp_dir("menu-quit");
  const auto result = test_support::run_program(
      "memory-run", {"--headless", "--data-dir", data.string(), "--script", "-"},
      "release Quit\nstate\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "no save\n") << "a line ran after Quit";
  EXPECT_EQ(result.err, "");
}

}  // namespace
