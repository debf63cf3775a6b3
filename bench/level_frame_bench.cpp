// The CPU cost of one frame of a level screen, idle and with a card turning, and of
// building what the frame shows: together they must stay well under a millisecond. Then
// what the window pays for the same frame at its default 1280x720: rasterizing it with
// SDL's software renderer, the window's default; only the copy to the X server is left out.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <iostream>
#include <stdexcept>

#include "Game_world/scripts/catalogue.h"
#include "Game_world/scripts/global.h"
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/main.h"
#include "platform/app/headless_loop.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/media_libraries.h"
#include "platform/backends/sdl/sdl_draw.h"
#include "platform/core/platform.h"

namespace {

using namespace platform;

struct Board {
  HeadlessBackend backend;
  game::Global global;
  Platform platform{backend, UserFiles(""), Random(7), std::cout};
  HeadlessLoop loop{platform};

  Board() {
    std::string error;
    const auto catalogue = game::load_catalogue(MEMORY_RUN_ASSET_DIR, error);
    if (!catalogue) throw std::runtime_error(error);
    game::register_game(platform.screens(), global, *catalogue);
    platform.screens().open(game::kMainBoardPath);
  }
  void step() { loop.run_frames(1); }
  std::int64_t frame() const { return platform.steps(); }
  void release(const char* path) {
    const Rect rect = platform.screens().current()->find(path)->screen_rect();
    loop.pointer(PointerEvent::Phase::Press, rect.centre());
    loop.pointer(PointerEvent::Phase::Release, rect.centre());
  }
};

void BM_LevelFrameIdle(benchmark::State& state) {
  Board board;
  for (auto _ : state) {
    board.step();
    // The countdown would end the run; keep the board in play.
    if (board.frame() % 600 == 0) board.platform.screens().reload();
  }
}
BENCHMARK(BM_LevelFrameIdle);

void BM_LevelFrameWithDrawing(benchmark::State& state) {
  Board board;
  DrawList frame;
  for (auto _ : state) {
    if (board.frame() % 30 == 0) board.release("card:0/Button");
    board.step();
    board.platform.screens().draw(frame);
    benchmark::DoNotOptimize(frame.commands.data());
    if (board.frame() % 600 == 0) board.platform.screens().reload();
  }
}
BENCHMARK(BM_LevelFrameWithDrawing);

void BM_LevelFrameRasterized(benchmark::State& state) {
  Board board;  // its backend's viewport is the window's default, 1280x720
  const Vec2 size = board.backend.viewport();
  const sdl::MediaLibraries libraries;
  const sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_ARGB8888)};
  const sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  sdl::DrawCaches caches(MEMORY_RUN_ASSET_DIR);
  DrawList frame;
  for (auto _ : state) {
    if (board.frame() % 30 == 0) board.release("card:0/Button");
    board.step();
    board.platform.screens().draw(frame);
    sdl::draw_frame(renderer.get(), caches, frame);
    SDL_RenderPresent(renderer.get());
    if (board.frame() % 600 == 0) board.platform.screens().reload();
  }
  caches.drop_textures();  // before their renderer
}
BENCHMARK(BM_LevelFrameRasterized)->Unit(benchmark::kMillisecond);

}  // namespace
