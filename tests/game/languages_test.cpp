// Every shipped language on every screen: each text the frame draws fits its box inside the
// view and has a real glyph for every character, measured and shaped with the language's
// own fonts, at the smallest, the default and the 4K window size; and so does every text of
// every catalogue and every language's own name. The frames at the two smaller sizes are
// written under build/<preset>/screenshots/languages/ for a person to look at.
#include "support/languages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Game_world/scripts/languages.h"
#include "Game_world/scripts/level.h"
#include "platform/backends/sdl/text/text_language.h"
#include "platform/backends/sdl/text/text_renderer.h"
#include "platform/backends/sdl/window/sdl_window.h"
#include "platform/core/draw_list.h"
#include "platform/core/translate.h"
#include "support/game_harness.h"
#include "support/text_glyphs.h"

namespace {

namespace fs = std::filesystem;
using platform::DrawText;
using platform::Vec2;

using test_support::SessionLanguage;
using test_support::shipped_languages;

const fs::path kShotDir = fs::path(MEMORY_RUN_BIN_DIR).parent_path() / "screenshots" / "languages";

// Where the text's ink box lands, as the renderer places it in its box.
platform::Rect extent(platform::sdl::TextRenderer& texts, const DrawText& text) {
  std::string error;
  const auto coverage = texts.render(text.text, text.size_px, text.align, error);
  if (!coverage) return {text.box.x, text.box.y, 0, 0};
  return platform::sdl::text_place(text.box, text.align, coverage->right_to_left, coverage->width,
                                   coverage->height);
}

class LanguagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!glyphs_.ok()) GTEST_SKIP() << "no font engine or font";
  }

  // Draws the current frame and notes each text that does not fit or draws a missing-glyph
  // box; `look` frames are also written out as pictures.
  void check_frame(test_support::GameHarness& game, const std::string& shot, bool look = false) {
    platform::DrawList frame;
    game.screens().draw(frame);
    const Vec2 view = game.platform().viewport();
    if (look && view.x <= 1280) {
      fs::create_directories(kShotDir);
      platform::sdl::write_png_software(frame, view, MEMORY_RUN_TEST_ASSETS,
                                        (kShotDir / (prefix_ + shot + ".png")).string());
    }
    for (const platform::DrawCommand& command : frame.commands) {
      const auto* text = std::get_if<DrawText>(&command);
      if (text == nullptr || text->color.a == 0) continue;
      const std::string language = platform::sdl::text_language();
      const platform::Rect ink = extent(glyphs_.renderer(language), *text);
      // Half a pixel: the renderer rounds the text's place to whole pixels.
      constexpr double kSlack = 0.5;
      std::ostringstream why;
      if (ink.w > text->box.w + kSlack || ink.h > text->box.h + kSlack) {
        why << "is " << ink.w << "x" << ink.h << " in a box of " << text->box.w << "x"
            << text->box.h;
      } else if (ink.x < -kSlack || ink.y < -kSlack || ink.x + ink.w > view.x + kSlack ||
                 ink.y + ink.h > view.y + kSlack) {
        why << "leaves the view";
      } else if (const std::u32string missing = glyphs_.missing(text->text, language);
                 !missing.empty()) {
        why << "has no glyph for " << test_support::code_points(missing);
      }
      // Once per text and window size, with the first frame that shows it.
      if (!why.str().empty())
        misfits_.try_emplace(prefix_ + "\"" + text->text + "\" " + why.str(), shot);
    }
  }

  // The menu at the start and in every state its three selectors show.
  void check_menu(test_support::GameHarness& game) {
    game.open("Game_world/scenes/MainMenu");
    game.frames(2);
    check_frame(game, "menu", true);
    for (int mode = 1; mode <= 2; ++mode) {
      game.release("mode");
      game.frames(2);
      check_frame(game, "menu_mode" + std::to_string(mode));
    }
    for (int map = 1; map <= 4; ++map) {
      game.release("map");
      game.frames(2);
      check_frame(game, "menu_map" + std::to_string(map));
    }
    for (int audio = 1; audio <= 2; ++audio) {
      game.release("settings");
      game.frames(30);
      check_frame(game, "menu_audio" + std::to_string(audio));
    }
    game.release("Options");
    game.frames(30);
    check_options(game, "menu_options");
    game.release("options/back");
    game.frames(30);
  }

  // The options panel as it opens, and with each choice it offers: both motions, both
  // states of fullscreen, every language by its own name, round to the session's again.
  void check_options(test_support::GameHarness& game, const std::string& shot) {
    check_frame(game, shot, true);
    for (const char* control :
         {"options/motion", "options/fullscreen", "options/motion", "options/fullscreen"}) {
      game.release(control);
      check_frame(game, shot + "_" + control);
    }
    for (std::size_t i = 0; i <= game::kLanguages.size(); ++i) {
      game.release("options/language");
      check_frame(game, shot + "_language" + std::to_string(i));
    }
    ASSERT_EQ(game.platform().preferences().language, "") << "not round to the session's";
  }

  // A board, each streak text, the pause panel and the game-over panel.
  void check_level(test_support::GameHarness& game) {
    game.open("Game_world/scripts/main");
    game.frames(2);
    check_frame(game, "board");
    for (int streak = 1; streak <= 4; ++streak) {
      game.level().cons_streak = streak;
      game.level().streak();
      game.frames(10);
      check_frame(game, "streak" + std::to_string(streak), streak == 4);
    }
    game.release("Pause");
    game.frames(60);
    check_frame(game, "pause", true);
    game.release("pause/Options");
    game.frames(30);
    check_options(game, "pause_options");
    game.release("options/back");
    game.frames(30);
    game.release("pause/Leave");
    game.frames(30);
    check_frame(game, "leave", true);
    game.release("leave/No");
    game.frames(30);
    game.release("pause/Resume");
    game.frames(test_support::frames_for(31 * platform::kMicrosPerSecond));
    ASSERT_TRUE(game.level().paused) << "the countdown should have ended the run";
    check_frame(game, "game_over", true);

    // A level that keeps a record, at the end of a run that set one: both record lines.
    game.release("GameOver/MainMenu");
    game.open("Game_world/scenes/Easy/easy_forest");
    game.clear_board();
    game.frames(test_support::frames_for(31 * platform::kMicrosPerSecond));
    ASSERT_TRUE(game.element<platform::Element>("GameOver/NewRecord").visible());
    check_frame(game, "game_over_record", true);
  }

  void check_every_screen(const std::string& language) {
    for (const Vec2 size : {Vec2{800, 600}, Vec2{1280, 720}, Vec2{3840, 2160}}) {
      test_support::GameHarness game(test_support::WholeGame{}, 7);
      game.backend().set_viewport(size);
      prefix_ = language + "-" + std::to_string(static_cast<int>(size.x)) + "x" +
                std::to_string(static_cast<int>(size.y)) + "-";
      check_menu(game);
      check_level(game);
    }
  }

  void expect_no_misfits() {
    for (const auto& [misfit, shot] : misfits_) ADD_FAILURE() << misfit << " (" << shot << ")";
  }

  test_support::TextGlyphs glyphs_;
  std::map<std::string, std::string> misfits_;  // the misfit, and where it shows first
  std::string prefix_;                          // language and window size
};

// One language a test, so they run side by side; "en" is the game's own texts.
class LanguageFitTest : public LanguagesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LanguageFitTest, EveryTextFitsEveryScreen) {
  const std::string& language = GetParam();
  std::optional<SessionLanguage> session;
  if (language != "en") {
    session.emplace(language);
    // The catalogue is in use: the button a player presses first reads otherwise.
    ASSERT_STRNE(platform::tr("Play"), "Play") << language << " has no catalogue in use";
  }
  check_every_screen(language);
  expect_no_misfits();
}

std::vector<std::string> game_and_shipped_languages() {
  std::vector<std::string> languages = {"en"};
  for (const std::string& language : shipped_languages()) languages.push_back(language);
  return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFitTest,
                         ::testing::ValuesIn(game_and_shipped_languages()),
                         [](const auto& info) { return info.param; });

// A language the game does not ship shows the game's own texts.
TEST_F(LanguagesTest, UnshippedLanguageFallsBackToTheGameOwnTexts) {
  SessionLanguage session("is");
  test_support::GameHarness game(test_support::WholeGame{}, 7);
  game.open("Game_world/scenes/MainMenu");
  EXPECT_EQ(game.element<platform::Label>("mode/mode_text").text, "[center]easy[center]");
  EXPECT_STREQ(platform::tr("Play"), "Play");
}

// Where letters join or combine, the game's own texts come out shaped: Arabic's and
// Persian's joined, Devanagari's conjuncts formed, as their readers write them.
TEST_F(LanguagesTest, JoiningAndCombiningScriptsComeOutShaped) {
  for (const char* language : {"ar", "fa", "hi"}) {
    const auto messages = test_support::read_catalogue(language);
    const std::string tag = platform::sdl::language_tag(language);
    for (const char* msgid : {"Play", "Options", "Main menu"}) {
      const auto found = messages.find(msgid);
      ASSERT_NE(found, messages.end()) << language << ": no " << msgid;
      EXPECT_TRUE(glyphs_.shaped(found->second, tag))
          << language << ": \"" << found->second << "\" is drawn a glyph a letter";
    }
  }
}

// Every character of every translation has a glyph of its own in the language's fonts,
// after shaping; a missing one would draw as an empty box.
TEST_F(LanguagesTest, FontsCoverEveryCatalogue) {
  for (const std::string& language : shipped_languages()) {
    const auto messages = test_support::read_catalogue(language);
    ASSERT_GT(messages.size(), 1u) << language;
    const std::string tag = platform::sdl::language_tag(language);
    std::u32string missing;
    for (const auto& [msgid, msgstr] : messages) {
      if (msgid.empty()) continue;  // the header
      EXPECT_FALSE(msgstr.empty()) << language << " leaves \"" << msgid << "\" untranslated";
      for (const char32_t c : glyphs_.missing(msgstr, tag)) {
        if (missing.find(c) == std::u32string::npos) missing += c;
      }
    }
    EXPECT_EQ(test_support::code_points(missing), "") << language << ": the fonts have no glyph";
  }
  // Each language's own name, as the options panel shows it.
  for (const game::Language& language : game::kLanguages) {
    EXPECT_EQ(test_support::code_points(
                  glyphs_.missing(language.name, platform::sdl::language_tag(language.code))),
              "")
        << language.name << ": the fonts have no glyph";
  }
}

}  // namespace
