// The main menu: its selectors and their wrap-around, the audio toggle's texts from either
// starting state, Play, and the records it reads without ever writing them.
#include "Game_world/scenes/main_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Game_world/scripts/highscore.h"
#include "Game_world/scripts/level.h"
#include "platform/core/key.h"
#include "platform/core/label.h"
#include "support/game_harness.h"

namespace {

namespace fs = std::filesystem;
using test_support::GameHarness;
using test_support::WholeGame;

// Frames in one game second: frames() takes a frame count, so a time in seconds is multiplied by
// this.
constexpr std::int64_t kSecond = platform::kFrameHz;

// Finds a level path by its setting name: the table pairs each name with a pointer to a member,
// which is then read from the catalogue's menu. An unknown name throws, so a misspelt one fails
// the test at once and never yields a path to compare.
std::string menu_setting(std::string_view name) {
  for (const game::MenuSetting& setting : game::kMenuSettings) {
    if (setting.name == name) return test_support::catalogue().menu.*setting.field;
  }
  throw std::runtime_error("no setting " + std::string(name));
}

// Each test gets its own harness, and the Global inside it outlives the screens: audio and records
// carry over from one visit to the next, while the menu's own choices do not. menu() casts the
// current screen on every call, so it follows a screen change, and it throws std::bad_cast while a
// level is open.
class MainMenuTest : public testing::Test {
 protected:
  void open_menu() { game_.open(game::kMainMenuPath); }
  game::MainMenu& menu() { return dynamic_cast<game::MainMenu&>(game_.screen()); }
  std::string text(std::string_view path) { return game_.element<platform::Label>(path).text; }
  // From a level: let the clock run out, then leave by the game-over panel.
  void back_to_menu() {
    // The time left is read from the open level, so this works at whatever point the board has
    // reached. The extra second takes the run past zero: with 30 left, 31 seconds pass.
    game_.frames((game_.level().countdown_seconds_left + 1) * kSecond);
    game_.release("GameOver/MainMenu");
  }

  GameHarness game_{WholeGame{}, 3};
};

// What the menu must hold after one release of a selector: the choice, its label and the click
// counter.
struct Step {
  const char* value;
  const char* text;
  int count;
};

TEST_F(MainMenuTest, SelectorsStepWrapAndStayIndependent) {
  open_menu();
  EXPECT_EQ(text("mode/mode_text"), "[center]easy[center]");
  EXPECT_EQ(text("map/map_text"), "[center]forest[center]");
  // The counter is the position of the next choice, not of the shown one: easy is 1, medium 2, and
  // hard, the last, wraps to 0. The fourth release repeats the first row, which shows that the
  // cycle goes on after the wrap.
  const Step modes[] = {{"medium", "[center]medium[center]", 2},
                        {"hard", "[center]hard[center]", 0},
                        {"easy", "[center]easy[center]", 1},
                        {"medium", "[center]medium[center]", 2}};
  for (const Step& step : modes) {
    game_.release("mode");
    EXPECT_EQ(menu().mode, step.value);
    EXPECT_EQ(text("mode/mode_text"), step.text);
    EXPECT_EQ(menu().click_count_1, step.count);
  }
  // The same rule over five maps: forest starts at 1, air wraps to 0, and the sixth release is
  // back at lava with 2.
  const Step maps[] = {
      {"lava", "[center]lava[center]", 2},     {"water", "[center]water[center]", 3},
      {"ice", "[center]ice[center]", 4},       {"air", "[center]air[center]", 0},
      {"forest", "[center]forest[center]", 1}, {"lava", "[center]lava[center]", 2}};
  for (const Step& step : maps) {
    game_.release("map");
    EXPECT_EQ(menu().map, step.value);
    EXPECT_EQ(text("map/map_text"), step.text);
    EXPECT_EQ(menu().click_count_2, step.count);
    EXPECT_EQ(menu().mode, "medium");  // the map selector leaves the difficulty alone
  }
  EXPECT_EQ(menu().click_count_1, 2);
}

TEST_F(MainMenuTest, PlayOpensTheChoiceAndTheNextVisitStartsAfresh) {
  open_menu();
  // Two releases go from easy through medium to hard; the four below go from forest through lava,
  // water and ice to air.
  for (int i = 0; i < 2; ++i) game_.release("mode");
  for (int i = 0; i < 4; ++i) game_.release("map");
  EXPECT_EQ(text("mode/mode_text"), "[center]hard[center]");
  EXPECT_EQ(text("map/map_text"), "[center]air[center]");
  game_.release("Play");
  // The setting name joins the difficulty and the map's initial, so hard and air give hard_A.
  EXPECT_EQ(game_.screen().resource_path(), menu_setting("hard_A"));
  EXPECT_EQ(game_.count_events("anim "), 0);  // no fade on the way

  back_to_menu();
  ASSERT_EQ(game_.screen().resource_path(), game::kMainMenuPath);
  EXPECT_EQ(menu().mode, "easy");
  EXPECT_EQ(menu().map, "forest");
  EXPECT_EQ(menu().click_count_1, 1);
  EXPECT_EQ(menu().click_count_2, 1);
  EXPECT_EQ(text("mode/mode_text"), "[center]easy[center]");
  // Playing again without touching a selector proves that the choice itself was reset, not just
  // its label.
  game_.release("Play");
  EXPECT_EQ(game_.screen().resource_path(), menu_setting("easy_F"));
}

// The first pair in texts is the state on opening; each later pair is the state after one more
// press of settings.
struct AudioCase {
  const char* name;
  const char* global_audio;  // as the process has it when the menu starts
  std::vector<std::pair<const char*, const char*>> texts;  // audioText, then Global.audio
};

TEST_F(MainMenuTest, AudioToggleTextsFromEitherStart) {
  // Case matters here: a menu that opens with the sound on shows "On", but a press that turns it
  // on shows "on". "Off" is written the same both ways.
  const AudioCase cases[] = {
      {"starting_on",
       game::kAudioOn,
       {{"[center]Audio: On[center]", "audio: on"},
        {"[center]Audio: Off[center]", "audio: off"},
        {"[center]Audio: on[center]", "audio: on"},
        {"[center]Audio: Off[center]", "audio: off"}}},
      {"starting_off",
       game::kAudioOff,
       {{"[center]Audio: Off[center]", "audio: off"},
        {"[center]Audio: on[center]", "audio: on"},
        {"[center]Audio: Off[center]", "audio: off"}}},
  };
  for (const AudioCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the menu opens, because the menu takes its first label and audio_click from
    // Global as it starts. It also frees each case from the state the one before left behind.
    game_.global.audio = c.global_audio;
    open_menu();
    // The std::string makes this compare the characters, where two plain pointers would compare
    // addresses.
    EXPECT_EQ(menu().audio_click, c.global_audio == std::string(game::kAudioOn) ? 0 : 1);
    for (std::size_t step = 0; step < c.texts.size(); ++step) {
      if (step > 0) {
        game_.release("settings");
        EXPECT_EQ(game_.element<platform::Animator>("MenuFade").playing(), "fade");
      }
      EXPECT_EQ(text("audio/audioText"), c.texts[step].first);
      EXPECT_EQ(game_.global.audio, c.texts[step].second);
    }
  }
}

TEST_F(MainMenuTest, ARecordSetInALevelShowsOnTheNextVisitAndTheMenuNeverWrites) {
  open_menu();
  EXPECT_EQ(game_.output(), "no save\n");
  for (const char* record : {"highScore_easy", "highScore_medium", "highScore_hard"}) {
    EXPECT_EQ(text(std::string(record) + "/" + record), "[center]0[center]");
  }
  // Two releases choose hard, so the two cleared boards below make a hard record of 2 and leave
  // easy at 0.
  for (int i = 0; i < 2; ++i) game_.release("mode");
  game_.release("Play");
  game_.clear_board();
  game_.clear_board();
  back_to_menu();

  ASSERT_EQ(game_.screen().resource_path(), game::kMainMenuPath);
  EXPECT_EQ(menu().records.hard_highscore, 2);
  EXPECT_EQ(text("highScore_hard/highScore_hard"), "[center]2[center]");
  EXPECT_EQ(text("highScore_easy/highScore_easy"), "[center]0[center]");
  const std::string file = (game_.data_dir() / game::save_path).string();
  std::ifstream in(file);
  const std::string stored((std::istreambuf_iterator<char>(in)), {});
  const int writes = game_.count_events("write ");
  // With 77 in Global and 0 in the file, the checks below tell the two apart: the label must show
  // the file's 0, and Global must still hold 77 afterwards.
  game_.global.records.easy_highscore = 77;  // not what the file holds: the menu must not touch it

  // Visits and every button but Play leave the file, the records and the score alone.
  game_.open(game::kMainMenuPath);
  for (const char* button : {"mode", "map", "settings", "settings"}) game_.release(button);
  game_.frames(kSecond);
  // Counting writes catches a save that puts back the same bytes, which comparing the contents
  // below would miss.
  EXPECT_EQ(game_.count_events("write "), writes);
  std::ifstream again(file);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), stored);
  EXPECT_EQ(game_.global.records.easy_highscore, 77);
  EXPECT_EQ(game_.global.records.hard_highscore, 2);
  EXPECT_EQ(game_.global.player_score, 0);
  EXPECT_EQ(text("highScore_easy/highScore_easy"), "[center]0[center]");
}

// The arrows go to the nearest button lying that way on screen, at the smallest window and
// the default one alike: the difficulty selector's Right is Play, across the gap, not the
// audio button below it.
TEST(MainMenuFocus, ArrowsFollowTheScreensGeometry) {
  // Where from and to are equal, nothing lies that way and the focus must stay put.
  struct Case {
    const char* from;
    const char* arrow;
    const char* to;
  };
  const std::vector<Case> cases = {
      {"mode", "Right", "Options"},
      {"mode", "Down", "map"},
      {"mode", "Up", "mode"},
      {"mode", "Left", "mode"},
      {"map", "Right", "Options"},
      {"map", "Down", "settings"},
      {"map", "Up", "mode"},
      {"settings", "Up", "map"},
      {"settings", "Right", "Play"},
      {"settings", "Left", "settings"},
      {"settings", "Down", "settings"},
      {"Options", "Right", "Quit"},
      {"Options", "Left", "settings"},
      {"Options", "Down", "Play"},
      {"Quit", "Left", "Options"},
      {"Quit", "Right", "Quit"},
      {"Quit", "Down", "Play"},
      {"Play", "Left", "settings"},
      {"Play", "Up", "Options"},
      {"Play", "Down", "Play"},
      {"Play", "Right", "Play"},
  };
  // How each start is reached from Play, where the first key shows the ring.
  const std::map<std::string, std::vector<const char*>> routes = {
      {"Play", {}},          {"Options", {"Up"}},          {"Quit", {"Up", "Right"}},
      {"map", {"Up", "Up"}}, {"mode", {"Up", "Up", "Up"}}, {"settings", {"Left"}}};
  for (const platform::Vec2 size : {platform::Vec2{800, 600}, platform::Vec2{1280, 720}}) {
    for (const Case& c : cases) {
      // A new game for each case, so no focus is left from the last one. The window size is set
      // before the menu opens, so the menu is laid out at that size from the start.
      GameHarness game(WholeGame{});
      game.backend().set_viewport(size);
      game.open(game::kMainMenuPath);
      const auto press = [&game](const char* name) {
        game.screens().key(*platform::parse_key_name(name));
      };
      // This first key only brings up the ring on Play and does not press it. From there the route
      // to mode, for example, is Up three times: Options, map, mode.
      press("Return");
      for (const char* step : routes.at(c.from)) press(step);
      ASSERT_NE(game.screens().focus_shown(), nullptr);
      // A wrong start ends the test here, since the arrow's result would then mean nothing; a
      // wrong target below is only noted, and the other cases still run.
      ASSERT_EQ(game.screens().focus_shown()->path(), c.from) << "the route to the start";
      press(c.arrow);
      EXPECT_EQ(game.screens().focus_shown()->path(), c.to)
          << size.x << "x" << size.y << ": " << c.arrow << " from " << c.from;
    }
  }
}

}  // namespace
