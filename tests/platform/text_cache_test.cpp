// Rendered texts: each distinct text is rendered once and kept while it is drawn, and a
// text that cannot be rendered (no font, too big, no texture) is told once and not retried
// every frame.
#include "platform/backends/sdl/text/text_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backends/sdl/pictures/media_libraries.h"
#include "platform/backends/sdl/text/font_finder.h"
#include "support/captured_diagnostics.h"
#include "support/temp_dir.h"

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
    if (!libraries_.fonts_ok() || game_font_faces("en").empty())
      GTEST_SKIP() << "no font engine or font";
  }
  MediaLibraries libraries_;
  TextCache cache_;
};

struct SoftwareTarget {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

TEST_F(TextCacheTest, SameTextIsRenderedOnce) {
  const SoftwareTarget target;
  SDL_Renderer* renderer = target.renderer.get();
  ASSERT_NE(renderer, nullptr);
  const TextTexture first = cache_.get(renderer, text_of("Score"));
  ASSERT_NE(first.texture, nullptr);
  EXPECT_GT(first.width, 0);
  EXPECT_EQ(cache_.get(renderer, text_of("Score")).texture, first.texture);
  EXPECT_EQ(cache_.size(), 1u);
  cache_.drop_textures();  // before the renderer goes
}

// A countdown's old values go at the end of the first frame without them; what the frame
// still draws stays, not rendered again.
TEST_F(TextCacheTest, TextsNotDrawnInAFrameAreLetGoAtItsEnd) {
  const SoftwareTarget target;
  SDL_Renderer* renderer = target.renderer.get();
  ASSERT_NE(renderer, nullptr);
  const SDL_Texture* score = cache_.get(renderer, text_of("Score")).texture;
  ASSERT_NE(score, nullptr);
  for (const char* time : {"0:59", "0:58", "0:57"}) {
    EXPECT_EQ(cache_.get(renderer, text_of("Score")).texture, score) << time;
    ASSERT_NE(cache_.get(renderer, text_of(time)).texture, nullptr);
    cache_.end_frame();
    EXPECT_EQ(cache_.size(), 2u) << time;
  }
  cache_.end_frame();
  EXPECT_EQ(cache_.size(), 0u);
  cache_.drop_textures();
}

// The texture is the text's colour, its coverage in alpha, blended: on black and on white
// alike the solid stems of an H show the colour itself.
TEST_F(TextCacheTest, TextureIsTheColourWithCoverageInAlpha) {
  const SoftwareTarget target;
  SDL_Renderer* renderer = target.renderer.get();
  ASSERT_NE(renderer, nullptr);
  DrawText text = text_of("H");
  text.color = {200, 100, 50, 255};
  const TextTexture made = cache_.get(renderer, text);
  ASSERT_NE(made.texture, nullptr);
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(made.texture, &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
  for (const Uint8 ground : {Uint8{0}, Uint8{255}}) {
    SDL_SetRenderDrawColor(renderer, ground, ground, ground, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect at{0, 0, made.width, made.height};
    SDL_RenderCopy(renderer, made.texture, nullptr, &at);
    const SDL_Surface& canvas = *target.surface;
    int solid = 0;
    for (int y = 0; y < std::min(made.height, canvas.h); ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(
          static_cast<const Uint8*>(canvas.pixels) + static_cast<std::ptrdiff_t>(y) * canvas.pitch);
      for (int x = 0; x < std::min(made.width, canvas.w); ++x)
        solid += (row[x] & 0xffffff) == 0xc86432;
    }
    EXPECT_GT(solid, 20) << "on ground " << int{ground};
  }
  cache_.drop_textures();
}

// No font means no text and one line, whatever is asked of the cache after.
TEST_F(TextCacheTest, UnusableFontFileIsToldOnceAndDrawsNothing) {
  const std::filesystem::path dir = test_support::fresh_temp_dir("text_cache");
  std::ofstream(dir / "junk.ttf") << "not a font";
  std::ofstream(dir / "empty.ttf").flush();
  const SoftwareTarget target;
  for (const char* file : {"missing.ttf", "junk.ttf", "empty.ttf"}) {
    TextCache cache((dir / file).string());
    test_support::CapturedDiagnostics diagnostics;
    for (const char* words : {"Score", "Time", "Score"}) {
      EXPECT_EQ(cache.get(target.renderer.get(), text_of(words)).texture, nullptr) << file;
    }
    const std::string told = diagnostics.take();
    EXPECT_EQ(count_of(told, "\n"), 1u) << file << ": " << told;
    EXPECT_EQ(count_of(told, std::string("memory-run: cannot open font '")
                                 .append((dir / file).string())
                                 .append("': ")),
              1u)
        << told;
  }
  std::filesystem::remove_all(dir);
}

// A text too wide for a texture is refused, and told once.
TEST_F(TextCacheTest, TextTooBigForATextureIsToldOnce) {
  const SoftwareTarget target;
  DrawText huge = text_of(std::string(40, 'W'));
  huge.size_px = 5000;  // drawn at the largest size, 1000 px
  test_support::CapturedDiagnostics diagnostics;
  EXPECT_EQ(cache_.get(target.renderer.get(), huge).texture, nullptr);
  EXPECT_EQ(cache_.get(target.renderer.get(), huge).texture, nullptr);
  const std::string told = diagnostics.take();
  EXPECT_EQ(count_of(told, "memory-run: cannot render text:"), 1u) << told;
  EXPECT_EQ(count_of(told, "\n"), 1u) << told;
}

// A renderer that cannot make textures fails every text; each failure must be told once
// and remembered under its own text, however many frames ask again, and after frames that
// did not ask.
TEST_F(TextCacheTest, FailedTextIsToldOnceUnderItsOwnKey) {
  test_support::CapturedDiagnostics diagnostics;
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_EQ(cache_.get(nullptr, text_of("Score")).texture, nullptr);
    if (frame != 1) {
      EXPECT_EQ(cache_.get(nullptr, text_of("Time")).texture, nullptr);
    }
    cache_.end_frame();
  }
  const std::string told = diagnostics.take();
  EXPECT_EQ(count_of(told, "cannot make text texture"), 2u) << told;
  EXPECT_EQ(cache_.size(), 2u);
}

}  // namespace
}  // namespace platform::sdl
