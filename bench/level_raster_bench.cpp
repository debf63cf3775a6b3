// What a level frame costs the window at its default 1280x720: building the draw list and
// rasterizing it with SDL's software renderer, the window's default, into a surface of
// the window's size. Only the copy to the X server is left out.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <iostream>

#include "Game_world/scripts/global.h"
#include "Game_world/scripts/main.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/media_libraries.h"
#include "platform/backends/sdl/sdl_draw.h"
#include "platform/core/platform.h"

namespace {

using namespace platform;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void BM_LevelFrameRasterized(benchmark::State& state) {
  HeadlessBackend backend({kWidth, kHeight});
  game::Global global;
  Platform platform{backend, UserFiles(""), Random(7), std::cout};
  game::register_main_board(platform.screens(), global);
  platform.screens().switch_to(game::kMainBoardPath);
  platform.screens().apply_pending();

  const sdl::MediaLibraries libraries;
  const sdl::SurfacePtr surface{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  const sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  sdl::DrawCaches caches(MEMORY_RUN_BENCH_ASSETS);
  DrawList frame;
  std::int64_t step = 0;
  for (auto _ : state) {
    // A card turning now and then, so the frame is one of play, not of an idle board.
    if (step % 30 == 0) {
      const Rect rect = platform.screens().current()->find("card:0/Button")->screen_rect();
      platform.screens().pointer(PointerEvent::Phase::Press, rect.centre());
      platform.screens().pointer(PointerEvent::Phase::Release, rect.centre());
    }
    platform.frame(frame_start_micros(step + 1) - frame_start_micros(step));
    ++step;
    platform.screens().draw(frame);
    sdl::draw_frame(renderer.get(), caches, frame);
    SDL_RenderPresent(renderer.get());
    if (step % 600 == 0) platform.screens().reload();
  }
  caches.drop_textures();
}
BENCHMARK(BM_LevelFrameRasterized)->Unit(benchmark::kMillisecond);

}  // namespace
