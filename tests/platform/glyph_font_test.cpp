// Text laid out with the game's font: any bytes draw without a crash and take room in
// proportion to their characters, lines align like the whole text, and a glyph is
// rendered once however often and in however many texts it appears.
#include "platform/backends/sdl/glyph_font.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backends/sdl/font_finder.h"
#include "platform/backends/sdl/media_libraries.h"

namespace platform::sdl {
namespace {

constexpr int kSizePx = 24;

class GlyphFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!libraries_.fonts_ok() || !game_font_file()) GTEST_SKIP() << "no font engine or font";
    font_.emplace(MediaLibraries::font_engine(), *game_font_file());
    ASSERT_TRUE(font_->ok());
  }
  TextCoverage render(const std::string& text, TextAlign align = TextAlign::Left) {
    std::string error;
    auto image = font_->render(text, kSizePx, align, error);
    EXPECT_TRUE(image.has_value()) << text << ": " << error;
    EXPECT_TRUE(error.empty()) << error;
    return image.value_or(TextCoverage{});
  }
  MediaLibraries libraries_;
  std::optional<GlyphFont> font_;
};

// The first and last columns with ink in rows [top, bottom); -1 when there is none.
std::pair<int, int> ink_columns(const TextCoverage& image, int top, int bottom) {
  int left = -1;
  int right = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.alpha[static_cast<std::size_t>(y) * image.width + x] < 128) continue;
      if (left < 0 || x < left) left = x;
      right = std::max(right, x);
    }
  }
  return {left, right};
}

TEST_F(GlyphFontTest, AnyBytesDrawWithAWidthOfTheirCharacters) {
  struct Case {
    const char* name;
    std::string text;
    int characters;  // as drawn: a broken sequence is one
  };
  const Case cases[] = {
      {"ascii", "Score", 5},
      {"two-byte letters", "\xc3\xa9t\xc3\xa9", 3},
      {"an invalid byte",
       "ab\xff"
       "cd",
       5},
      {"a lone continuation byte",
       "\x80"
       "ab",
       3},
      {"a sequence cut short at the end", "ab\xe2\x82", 3},
      {"a character the face has no glyph for",
       "a\xee\x80\x80"
       "b",
       3},
  };
  const int line_height = render("Score").height;
  for (const Case& c : cases) {
    const TextCoverage image = render(c.text);
    EXPECT_GE(image.width, c.characters * kSizePx / 4) << c.name;
    EXPECT_LE(image.width, c.characters * kSizePx) << c.name;
    EXPECT_EQ(image.height, line_height) << c.name;
    EXPECT_EQ(image.alpha.size(), static_cast<std::size_t>(image.width) * image.height) << c.name;
  }
}

TEST_F(GlyphFontTest, ShortLineSitsAtTheLeftOrInTheMiddleOfTheLongest) {
  const std::string text = "i\nWWWWWWWW";
  const TextCoverage left = render(text, TextAlign::Left);
  const TextCoverage centre = render(text, TextAlign::Centre);
  const int one_line = render("i").height;
  ASSERT_EQ(left.width, centre.width);
  ASSERT_GT(left.height, one_line);
  ASSERT_LT(left.height, 2 * one_line + 2);

  const auto [left_from, left_to] = ink_columns(left, 0, one_line / 2 + 4);
  ASSERT_GE(left_from, 0) << "no ink in the first line";
  EXPECT_LE(left_from, 4);
  const auto [centre_from, centre_to] = ink_columns(centre, 0, one_line / 2 + 4);
  EXPECT_NEAR((centre_from + centre_to) / 2.0, centre.width / 2.0, 3);
  // The long line fills the box in both.
  const auto [long_from, long_to] = ink_columns(centre, one_line, centre.height);
  EXPECT_LE(long_from, 3);
  EXPECT_GE(long_to, centre.width - 4);
}

TEST_F(GlyphFontTest, RepeatedLettersAreRenderedOnce) {
  render("Sooo");
  EXPECT_EQ(font_->glyph_count(), 2u);
  render("oSo\noS");
  render("Sooo", TextAlign::Centre);
  EXPECT_EQ(font_->glyph_count(), 2u);
  std::string error;
  ASSERT_TRUE(font_->render("So", kSizePx + 1, TextAlign::Left, error));
  EXPECT_EQ(font_->glyph_count(), 4u) << "each size has glyphs of its own";
}

}  // namespace
}  // namespace platform::sdl
