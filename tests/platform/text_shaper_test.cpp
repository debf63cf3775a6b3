// Texts in the world's scripts, set with the desktop's fonts for their language: every
// character comes out as a real glyph, letters that join or combine are shaped, and a
// right-to-left line keeps its numbers left to right.
#include "platform/backends/sdl/text/text_shaper.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backends/sdl/text/shaping_libraries.h"
#include "platform/core/utf8.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/text_glyphs.h"

namespace platform::sdl {
namespace {

using test_support::code_points;

class TextShaperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!glyphs_.ok()) GTEST_SKIP() << "no font engine or font";
  }
  test_support::TextGlyphs glyphs_;
};

// Whether the glyphs are one a character, each the face's own for it.
enum class Shaping {
  Changes,  // letters join or combine
  None,
  Either,  // the face's choice: a Korean face's own punctuation, Thai marks moved aside
};
struct Sample {
  const char* language;
  const char* text;
  Shaping shaping;
};
const Sample kSamples[] = {
    {"ja", "ゲームを始める：設定と記録", Shaping::None},
    {"zh-cn", "开始游戏，设置与记录", Shaping::None},
    {"zh-tw", "開始遊戲，設定與紀錄", Shaping::None},
    {"ko", "게임 시작, 설정과 기록", Shaping::Either},
    {"ar", "ابدأ اللعب، الإعدادات", Shaping::Changes},
    {"he", "התחל לשחק, הגדרות", Shaping::None},
    {"fa", "شروع بازی، تنظیمات و گزارش", Shaping::Changes},
    {"hi", "खेल शुरू करें, स्कोर और सेटिंग्स", Shaping::Changes},
    {"th", "เริ่มเกม การตั้งค่า", Shaping::Either},
    {"en", "Play, Settings and Score", Shaping::None},
};

TEST_F(TextShaperTest, EveryCharacterHasARealGlyph) {
  for (const Sample& sample : kSamples) {
    EXPECT_EQ(code_points(glyphs_.missing(sample.text, sample.language)), "")
        << sample.language << ": " << sample.text;
  }
}

// Arabic letters take their joined forms and Devanagari's combine; the other samples'
// glyphs stay one a character, so the check tells shaping from none.
TEST_F(TextShaperTest, JoiningAndCombiningScriptsAreShaped) {
  for (const Sample& sample : kSamples) {
    if (sample.shaping == Shaping::Either) continue;
    EXPECT_EQ(glyphs_.shaped(sample.text, sample.language), sample.shaping == Shaping::Changes)
        << sample.language << ": " << sample.text;
  }
}

// The characters of a shaped line in the order they are drawn, left to right.
std::u32string drawn_order(TextRenderer& texts, const std::string& text) {
  const auto lines = texts.shape(text, 24);
  std::u32string order;
  for (const ShapedGlyph& glyph : lines.front().shaped.glyphs)
    order += lines.front().chars[glyph.cluster];
  return order;
}

// In a right-to-left line the letters run from the right, and a number inside them still
// reads left to right; a left-to-right line is drawn as written, but for the right-to-left
// words within it.
TEST_F(TextShaperTest, NumbersKeepTheirOrderInRightToLeftLines) {
  struct Case {
    const char* language;
    const char* text;
    const char* drawn;  // the characters as drawn from the left, digits and letters alike
    bool right_to_left;
  };
  const Case cases[] = {
      {"he", "ניקוד 125", "125 דוקינ", true},
      {"he", "יש 42 נקודות", "תודוקנ 42 שי", true},
      {"ar", "النقاط: 305", "305 :طاقنلا", true},
      {"he", "12 ניקוד", "דוקינ 12", true},
      {"en", "Score 125", "Score 125", false},
      {"en", "Play שחק 12 now", "Play 12 קחש now", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextRenderer& texts = glyphs_.renderer(c.language);
    const auto lines = texts.shape(c.text, 24);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().shaped.right_to_left, c.right_to_left);
    if (std::string(c.language) == "ar") {
      // Joined letters are not one glyph a character: only the digits' order is plain.
      std::u32string digits;
      for (const char32_t code : drawn_order(texts, c.text)) {
        if (code >= U'0' && code <= U'9') digits += code;
      }
      EXPECT_EQ(digits, U"305");
      EXPECT_EQ(drawn_order(texts, c.text).front(), U'3') << "the number leads on the left";
    } else {
      std::u32string expected;
      for (const char32_t code : platform::decode_utf8(c.drawn)) expected += code;
      EXPECT_EQ(code_points(drawn_order(texts, c.text)), code_points(expected));
    }
  }
}

// The languages whose letters stand each on its own glyph start as they always did: their
// screens are drawn without loading a shaping library, which a text that needs one loads.
TEST_F(TextShaperTest, OnlyATextThatNeedsShapingLoadsTheLibraries) {
  const std::filesystem::path dir = test_support::fresh_temp_dir("shaping_unloaded");
  for (const char* language : {"de", "ru", "el"}) {
    const auto result = test_support::run_program(
        "memory-run",
        {"--headless", "--screen", "Game_world/scenes/MainMenu", "--data-dir",
         (dir / "data").string(), "--script", "-"},
        "screenshot " + (dir / "menu.png").string() + "\n", [&] {
          setenv("LC_ALL", "C.UTF-8", 1);
          setenv("LANGUAGE", language, 1);
          setenv("LD_DEBUG", "files", 1);  // the loader names each library it opens
        });
    EXPECT_EQ(result.status, 0) << language;
    ASSERT_NE(result.err.find("libfreetype"), std::string::npos) << "the loader told nothing";
    EXPECT_EQ(result.err.find("libharfbuzz"), std::string::npos) << language;
    EXPECT_EQ(result.err.find("libfribidi"), std::string::npos) << language;
    EXPECT_TRUE(std::filesystem::exists(dir / "menu.png")) << language;
  }
  std::filesystem::remove_all(dir);
  glyphs_.renderer("ar").shape("النتيجة", 24);
  EXPECT_TRUE(shaping_libraries_opened());
}

}  // namespace
}  // namespace platform::sdl
