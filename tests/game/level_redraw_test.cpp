// A board played frame by frame and drawn in part, as the window draws it, shows on every
// frame exactly the pixels of a whole redraw: cards turning and going, the countdown
// ticking, the pause panel landing over the dimmed board; in a larger window, and on a
// display with more pixels than the window has (every picture then drawn larger).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/backends/sdl/draw/partial_redraw.h"
#include "platform/backends/sdl/pictures/media_libraries.h"
#include "support/game_harness.h"

namespace {

using namespace platform;

struct Target {
  explicit Target(Vec2 size) : caches(MEMORY_RUN_TEST_ASSETS) {
    // RGB888, as the window's surface on a 24-bit display.
    surface.reset(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_RGB888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    caches.target = surface.get();
  }
  ~Target() { caches.drop_textures(); }

  sdl::SurfacePtr surface;
  sdl::RendererPtr renderer;
  sdl::DrawCaches caches;
};

// The colours of every pixel. An RGB888 pixel's fourth byte is padding, which the display
// ignores and a copy from three-byte pixels leaves as it was.
bool same_pixels(Target& a, Target& b) {
  SDL_RenderFlush(a.renderer.get());
  SDL_RenderFlush(b.renderer.get());
  const SDL_PixelFormat& format = *a.surface->format;
  const Uint32 colour = format.Rmask | format.Gmask | format.Bmask;
  for (int y = 0; y < a.surface->h; ++y) {
    const auto* row_a =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.surface->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * a.surface->pitch);
    const auto* row_b =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.surface->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * b.surface->pitch);
    for (int x = 0; x < a.surface->w; ++x) {
      if (((row_a[x] ^ row_b[x]) & colour) != 0) return false;
    }
  }
  return true;
}

struct RedrawCase {
  Vec2 view;
  double scale;  // the display's pixels per window pixel
};

class LevelRedraw : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(LevelRedraw, DrawingOnlyTheChangesShowsWhatAWholeRedrawShows) {
  const sdl::MediaLibraries libraries;
  const auto [view, scale] = GetParam();
  test_support::GameHarness game;
  game.backend().set_viewport(view);
  game.screens().viewport_changed();
  const Vec2 size{view.x * scale, view.y * scale};
  Target partial(size);
  Target whole(size);
  ASSERT_TRUE(partial.renderer && whole.renderer);
  sdl::PartialRedraw redraw;
  int drawn_in_part = 0;
  int frame_count = 0;
  const auto check = [&](int frames) {
    for (int i = 0; i < frames; ++i, ++frame_count) {
      game.frames(1);
      DrawList frame;
      game.screens().draw(frame);
      double drawn = 0;
      for (const SDL_Rect& each : redraw.draw(partial.renderer.get(), partial.caches, frame, scale))
        drawn += static_cast<double>(each.w) * each.h;
      if (drawn < size.x * size.y) ++drawn_in_part;
      sdl::draw_frame(whole.renderer.get(), whole.caches, frame, scale);
      ASSERT_TRUE(same_pixels(partial, whole)) << "frame " << frame_count;
    }
  };
  const auto [a, b] = game.pairs()[0];
  const auto [c, d] = game.pairs()[1];
  check(2);
  game.release_card(a);
  check(30);
  game.release_card(b);  // a pair: both go, and the board shakes
  check(60);
  game.release_card(c);
  check(10);
  game.release_card(d);  // mid-turn of the one before
  check(70);             // past a tick of the countdown
  game.release("Pause");
  check(40);
  EXPECT_GT(drawn_in_part, frame_count / 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelRedraw,
                         ::testing::Values(RedrawCase{{1280, 720}, 1}, RedrawCase{{1920, 1080}, 1},
                                           RedrawCase{{2560, 1440}, 1},
                                           RedrawCase{{1280, 720}, 1.5}),
                         [](const ::testing::TestParamInfo<RedrawCase>& info) {
                           const RedrawCase& each = info.param;
                           return std::to_string(static_cast<int>(each.view.x)) + "x" +
                                  std::to_string(static_cast<int>(each.view.y)) + "_times_" +
                                  std::to_string(static_cast<int>(each.scale * 10)) + "_tenths";
                         });

}  // namespace
