// Texts laid out with the desktop's fonts: any bytes draw without a crash and take room in
// proportion to their characters, lines align like the whole text, a glyph is rendered
// once however often and in however many texts it appears, and a right-to-left text keeps
// to the side its reading starts from.
#include "platform/backends/sdl/text/text_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/backends/sdl/draw/sdl_draw.h"
#include "platform/backends/sdl/pictures/media_libraries.h"

namespace platform::sdl {
namespace {

constexpr int kSizePx = 24;

class TextRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!libraries_.fonts_ok()) GTEST_SKIP() << "no font engine";
    font_.emplace(MediaLibraries::font_engine(), "en");
    if (!font_->ok()) GTEST_SKIP() << "no font";
  }
  TextCoverage render(const std::string& text, TextAlign align = TextAlign::Left) {
    std::string error;
    auto image = font_->render(text, kSizePx, align, error);
    EXPECT_TRUE(image.has_value()) << text << ": " << error;
    EXPECT_TRUE(error.empty()) << error;
    return image.value_or(TextCoverage{});
  }
  MediaLibraries libraries_;
  std::optional<TextRenderer> font_;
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

TEST_F(TextRendererTest, AnyBytesDrawWithAWidthOfTheirCharacters) {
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

TEST_F(TextRendererTest, ShortLineSitsAtTheLeftOrInTheMiddleOfTheLongest) {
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

TEST_F(TextRendererTest, RepeatedLettersAreRenderedOnce) {
  render("Sooo");
  EXPECT_EQ(font_->glyph_count(), 2u);
  render("oSo\noS");
  render("Sooo", TextAlign::Centre);
  EXPECT_EQ(font_->glyph_count(), 2u);
  std::string error;
  ASSERT_TRUE(font_->render("So", kSizePx + 1, TextAlign::Left, error));
  EXPECT_EQ(font_->glyph_count(), 4u) << "each size has glyphs of its own";
}

// The columns with ink in a frame drawn onto a black surface; -1 when there are none.
std::pair<int, int> inked_columns(const SDL_Surface& canvas) {
  int left = -1;
  int right = -1;
  for (int y = 0; y < canvas.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(canvas.pixels) + static_cast<std::ptrdiff_t>(y) * canvas.pitch);
    for (int x = 0; x < canvas.w; ++x) {
      if ((row[x] & 0xff) < 128) continue;
      if (left < 0 || x < left) left = x;
      right = std::max(right, x);
    }
  }
  return {left, right};
}

// A label's text keeps to the side its reading starts from: a right-to-left text in a
// left-aligned label ends at the box's right edge, as drawn on screen; centred stays
// centred whichever way it reads.
TEST_F(TextRendererTest, RightToLeftTextEndsAtItsBoxRightEdge) {
  enum class Side { Left, Right, Middle };
  struct Case {
    const char* name;
    const char* text;
    TextAlign align;
    Side side;
  };
  const Case cases[] = {
      {"latin", "Score", TextAlign::Left, Side::Left},
      {"arabic", "النتيجة", TextAlign::Left, Side::Right},
      {"hebrew", "ניקוד", TextAlign::Left, Side::Right},
      {"arabic after its number", "12 نقطة", TextAlign::Left, Side::Right},
      {"arabic centred", "النتيجة", TextAlign::Centre, Side::Middle},
      {"latin centred", "Score", TextAlign::Centre, Side::Middle},
  };
  const Rect box{50, 20, 300, 60};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 400, 100, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    ASSERT_NE(renderer, nullptr);
    DrawCaches caches{std::filesystem::path{}};
    DrawList frame;
    frame.clear = {0, 0, 0, 255};
    frame.commands.emplace_back(DrawText{c.text, box, 28, Color{255, 255, 255, 255}, c.align});
    draw_frame(renderer.get(), caches, frame);
    SDL_RenderFlush(renderer.get());
    const auto [left, right] = inked_columns(*surface);
    ASSERT_GE(left, 0) << "nothing drawn";
    constexpr int kSlackPx = 3;  // the ink's own side bearing
    switch (c.side) {
      case Side::Left:
        EXPECT_NEAR(left, box.x, kSlackPx);
        break;
      case Side::Right:
        EXPECT_NEAR(right, box.x + box.w - 1, kSlackPx);
        break;
      case Side::Middle:
        EXPECT_NEAR((left + right) / 2.0, box.x + box.w / 2, kSlackPx);
        break;
    }
    caches.drop_textures();
  }
}

// Where a text lands is one reckoning for drawing and for the tests that check it fits.
TEST(TextPlace, KeepsToTheSideItsReadingStartsFrom) {
  struct Case {
    const char* name;
    TextAlign align;
    bool right_to_left;
    double x;
  };
  const Case cases[] = {
      {"left to right", TextAlign::Left, false, 10},
      {"right to left", TextAlign::Left, true, 10 + 200 - 50},
      {"centred", TextAlign::Centre, false, 10 + 75},
      {"centred right to left", TextAlign::Centre, true, 10 + 75},
  };
  for (const Case& c : cases) {
    const Rect place = text_place({10, 20, 200, 40}, c.align, c.right_to_left, 50, 20);
    EXPECT_EQ(place.x, c.x) << c.name;
    EXPECT_EQ(place.y, 30) << c.name;
  }
}

}  // namespace
}  // namespace platform::sdl
