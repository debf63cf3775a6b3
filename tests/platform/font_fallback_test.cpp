// The faces a language's texts draw with: the language picks them as the desktop does, so
// a Japanese text is drawn with a Japanese face, not a Chinese one; a character the first
// face lacks comes from the next that has it, and only then is that face opened.
#include "platform/backends/sdl/text/font_fallback.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/backends/sdl/pictures/media_libraries.h"
#include "support/captured_diagnostics.h"
#include "support/temp_dir.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

class FontFallbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!libraries_.fonts_ok()) GTEST_SKIP() << "no font engine";
    // A cache of this test's own, so each language is looked up as on a first start.
    cache_ = test_support::fresh_temp_dir("font_fallback");
    setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CACHE_HOME");
    fs::remove_all(cache_);
  }
  MediaLibraries libraries_;
  fs::path cache_;
};

// The face and the glyph's pixels that draw `code` in `language`.
struct Drawn {
  FontFace face;
  std::vector<std::uint8_t> coverage;
};
Drawn drawn(const std::string& language, char32_t code) {
  FontFallback fonts(MediaLibraries::font_engine(), language);
  const std::size_t face = fonts.face_for(code);
  GlyphFont& font = fonts.font(face);
  return {find_font_faces(language).at(face), font.glyph(32, font.glyph_index(code)).coverage};
}

// 直 and 骨 are written differently in Japan and in China: the face the language picks
// draws them its readers' way.
TEST_F(FontFallbackTest, HanCharactersTakeTheFaceOfTheTextLanguage) {
  if (find_font_faces("ja").empty() || find_font_faces("zh-cn").empty())
    GTEST_SKIP() << "fontconfig knows no font";
  for (const char32_t code : {U'直', U'骨'}) {
    const Drawn japanese = drawn("ja", code);
    const Drawn chinese = drawn("zh-cn", code);
    EXPECT_EQ(japanese.face, find_font_faces("ja").front()) << "the desktop's first for Japanese";
    EXPECT_EQ(chinese.face, find_font_faces("zh-cn").front());
    EXPECT_NE(japanese.face, chinese.face);
    EXPECT_NE(japanese.coverage, chinese.coverage) << "the same glyph in both";
  }
}

// A start whose texts the first face covers opens one font; a character it lacks opens the
// next face that has it, and only that far down the list.
TEST_F(FontFallbackTest, ALaterFaceIsOpenedOnlyForACharacterTheFirstLacks) {
  FontFallback fonts(MediaLibraries::font_engine(), "en");
  ASSERT_TRUE(fonts.ok());
  for (const char32_t code : std::u32string(U"Play 42 ÄÖÜ")) EXPECT_EQ(fonts.face_for(code), 0u);
  EXPECT_EQ(fonts.opened(), 1u);
  if (fonts.font(0).has_char(U'語')) GTEST_SKIP() << "the first face has Han characters";
  const std::size_t han = fonts.face_for(U'語');
  ASSERT_GT(han, 0u) << "no face has 語";
  EXPECT_TRUE(fonts.font(han).has_char(U'語'));
  EXPECT_LE(fonts.opened(), han + 1);
  EXPECT_EQ(fonts.face_for(U'本'), han) << "the next Han character stays in that face";
}

// A later face gone since the lookup is skipped, and the cache that named it is dropped so
// the next start looks the list up again.
TEST_F(FontFallbackTest, ALaterFaceGoneIsSkippedAndItsCacheForgotten) {
  const FontFaces faces = find_font_faces("en");
  if (faces.empty()) GTEST_SKIP() << "fontconfig knows no font";
  const fs::path cache = font_cache_path("en");
  fs::create_directories(cache.parent_path());
  std::ofstream(cache) << "0 " << faces.front().file << "\n0 " << (cache_ / "gone.ttf").string()
                       << "\n";
  test_support::CapturedDiagnostics diagnostics;
  FontFallback fonts(MediaLibraries::font_engine(), "en");
  ASSERT_TRUE(fonts.ok());
  EXPECT_TRUE(fs::exists(cache)) << "the first face opened: the cache holds";
  EXPECT_EQ(fonts.face_for(U'\uE000'), 0u) << "no face has it: the first's box shows";
  EXPECT_FALSE(fs::exists(cache));
  const std::string told = diagnostics.take();
  EXPECT_EQ(told, "memory-run: cannot open font '" + (cache_ / "gone.ttf").string() +
                      "': No such file or directory\n");
}

}  // namespace
}  // namespace platform::sdl
