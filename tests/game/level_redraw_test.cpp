// A board played frame by frame and drawn in part, as the window draws it, shows on every
// frame exactly the pixels of a whole redraw: cards turning and going, the countdown
// ticking, the pause panel landing over the dimmed board.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/backends/sdl/media_libraries.h"
#include "platform/backends/sdl/partial_redraw.h"
#include "support/game_harness.h"

namespace {

using namespace platform;

struct Target {
  explicit Target(Vec2 size) : caches(MEMORY_RUN_TEST_ASSETS) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_ARGB8888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
  }
  ~Target() { caches.drop_textures(); }

  sdl::SurfacePtr surface;
  sdl::RendererPtr renderer;
  sdl::DrawCaches caches;
};

bool same_pixels(Target& a, Target& b) {
  SDL_RenderFlush(a.renderer.get());
  SDL_RenderFlush(b.renderer.get());
  const auto bytes = static_cast<std::size_t>(a.surface->pitch) * a.surface->h;
  return std::memcmp(a.surface->pixels, b.surface->pixels, bytes) == 0;
}

TEST(LevelRedraw, DrawingOnlyTheChangesShowsWhatAWholeRedrawShows) {
  const sdl::MediaLibraries libraries;
  test_support::GameHarness game;
  const Vec2 size = game.backend().viewport();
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
      const SDL_Rect area = redraw.draw(partial.renderer.get(), partial.caches, frame);
      if (area.w * area.h < size.x * size.y) ++drawn_in_part;
      sdl::draw_frame(whole.renderer.get(), whole.caches, frame);
      ASSERT_TRUE(same_pixels(partial, whole)) << "frame " << frame_count;
    }
  };
  const auto [a, b] = game.pairs()[0];
  const auto [c, d] = game.pairs()[1];
  check(2);
  game.release_card(a);
  check(30);
  game.release_card(b);  // a pair: both go
  check(60);
  game.release_card(c);
  check(10);
  game.release_card(d);  // mid-turn of the one before
  check(70);             // past a tick of the countdown
  game.release("Pause");
  check(40);
  EXPECT_GT(drawn_in_part, frame_count / 2);
}

}  // namespace
