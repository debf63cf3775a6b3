// Rendered texts: each distinct text is rendered once, and a text that cannot be rendered
// is told once and not retried every frame.
#include "platform/backends/sdl/text_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backends/sdl/font_finder.h"
#include "platform/backends/sdl/media_libraries.h"

namespace platform::sdl {
namespace {

DrawText text_of(const std::string& words) {
  return DrawText{words, Rect{0, 0, 200, 40}, 20, Color{255, 255, 255, 255}, TextAlign::Left};
}

std::size_t count_of(const std::string& haystack, const std::string& needle) {
  std::size_t count = 0;
  for (auto at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!libraries_.fonts_ok() || !game_font_file()) GTEST_SKIP() << "no font engine or font";
  }
  MediaLibraries libraries_;
  TextCache cache_;
};

TEST_F(TextCacheTest, SameTextIsRenderedOnce) {
  const SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
  const RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  ASSERT_TRUE(renderer);
  const TextTexture first = cache_.get(renderer.get(), text_of("Score"));
  ASSERT_NE(first.texture, nullptr);
  EXPECT_GT(first.width, 0);
  EXPECT_EQ(cache_.get(renderer.get(), text_of("Score")).texture, first.texture);
  EXPECT_EQ(cache_.size(), 1u);
  cache_.drop_textures();  // before the renderer goes
}

// A renderer that cannot make textures fails every text; each failure must be told once
// and remembered under its own text, however many frames ask again.
TEST_F(TextCacheTest, FailedTextIsToldOnceUnderItsOwnKey) {
  ::testing::internal::CaptureStderr();
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(cache_.get(nullptr, text_of("Score")).texture, nullptr);
    EXPECT_EQ(cache_.get(nullptr, text_of("Time")).texture, nullptr);
  }
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(count_of(told, "cannot make text texture"), 2u) << told;
  EXPECT_EQ(cache_.size(), 2u);
}

}  // namespace
}  // namespace platform::sdl
