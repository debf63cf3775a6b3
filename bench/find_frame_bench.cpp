// What a find costs the window at each size: a card turned, the other turned 20 frames
// later, then the shake, 80 frames in all, each drawn only where it changed, as the window
// draws it, into a software surface of the window's size. Per find, so the sizes compare
// directly; the frames between changes cost next to nothing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>

#include "Game_world/program.h"
#include "Game_world/scenes/card.h"
#include "Game_world/scripts/catalogue.h"
#include "Game_world/scripts/global.h"
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/screen_paths.h"
#include "platform/app/headless_loop.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/draw/partial_redraw.h"
#include "platform/backends/sdl/draw/sdl_draw.h"
#include "platform/backends/sdl/pictures/media_libraries.h"
#include "platform/core/platform.h"

namespace {

using namespace platform;

struct Window {
  explicit Window(Vec2 size) : caches(MEMORY_RUN_ASSET_DIR) {
    // RGB888, as the window's surface on a 24-bit display.
    surface.reset(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_RGB888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    caches.target = surface.get();
  }
  ~Window() { caches.drop_textures(); }

  sdl::SurfacePtr surface;
  sdl::RendererPtr renderer;
  sdl::DrawCaches caches;
  sdl::PartialRedraw redraw;
};

struct Board {
  explicit Board(Vec2 view) : backend(view) {
    std::string error;
    const auto catalogue = game::load_catalogue(MEMORY_RUN_ASSET_DIR, error);
    if (!catalogue) throw std::runtime_error(error);
    game::register_game(platform.screens(), global, *catalogue);
    platform.screens().open(game::kMainBoardPath);
  }
  game::Level& level() { return dynamic_cast<game::Level&>(*platform.screens().current()); }
  void release_card(int index) {
    const std::string path = "card:" + std::to_string(index) + "/Button";
    const Rect rect = platform.screens().current()->find(path)->screen_rect();
    loop.pointer(PointerEvent::Phase::Press, rect.centre());
    loop.pointer(PointerEvent::Phase::Release, rect.centre());
  }
  // Two cards of one face still on the board.
  std::pair<int, int> a_pair() {
    std::map<std::string, int> first_of;
    for (const game::Card* card : level().cards) {
      const auto [at, added] = first_of.try_emplace(card->face(), card->index);
      if (!added) return {at->second, card->index};
    }
    throw std::runtime_error("no pair left on the board");
  }

  HeadlessBackend backend;
  game::Global global;
  LinesInMemory out;
  Platform platform{backend, UserFiles(""), Random(7), out};
  HeadlessLoop loop{platform};
};

void frames(Board& board, Window& window, int count) {
  DrawList frame;
  for (int i = 0; i < count; ++i) {
    board.loop.run_frames(1);
    frame.commands.clear();
    board.platform.screens().draw(frame);
    window.redraw.draw(window.renderer.get(), window.caches, frame);
  }
}

void BM_FindDrawnInPart(benchmark::State& state) {
  const Vec2 view{static_cast<double>(state.range(0)), static_cast<double>(state.range(1))};
  const sdl::MediaLibraries libraries;
  Board board(view);
  Window window(view);
  if (!window.renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  frames(board, window, 30);  // past the deal, every picture decoded
  int finds = 0;
  for (auto _ : state) {
    const auto [a, b] = board.a_pair();
    board.release_card(a);
    frames(board, window, 20);
    board.release_card(b);
    frames(board, window, 60);
    // A fresh board after four; a fresh screen before the countdown ends the run.
    if (++finds % 16 == 0) {
      state.PauseTiming();
      board.platform.screens().reload();
      frames(board, window, 30);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FindDrawnInPart)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

}  // namespace
