// The CPU cost of one frame of a level screen, idle and with a card turning, and of
// building what the frame shows: together they must stay well under a millisecond. Then
// what the window pays for the same frame at its default 1280x720: rasterizing it with
// SDL's software renderer, the window's default; only the copy to the X server is left out.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "Game_world/program.h"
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

struct Board {
  HeadlessBackend backend;
  game::Global global;
  LinesInMemory out;
  Platform platform{backend, UserFiles(""), Random(7), out};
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

// The parts of a level frame, to find where a whole redraw's time goes by leaving one out.
enum class Part { None, Backdrop, TranslucentRects, OpaqueRects, Texts, OtherImages };

bool is_part(const DrawCommand& command, Part part) {
  if (const auto* image = std::get_if<DrawImage>(&command)) {
    const bool backdrop = image->path.find("backdrops/") != std::string::npos;
    return part == (backdrop ? Part::Backdrop : Part::OtherImages);
  }
  if (const auto* rect = std::get_if<DrawRect>(&command)) {
    return part == (rect->color.a < 255 ? Part::TranslucentRects : Part::OpaqueRects);
  }
  return part == Part::Texts;
}

// Rasterizes a level frame as the window would, whole or only where it changed, leaving
// out the commands of one part.
void rasterize(benchmark::State& state, bool partial, Part left_out) {
  Board board;  // its backend's viewport is the window's default, 1280x720
  const Vec2 size = board.backend.viewport();
  const sdl::MediaLibraries libraries;
  // The window's surface on a 24-bit display is RGB888, so the bench draws into one.
  const sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_RGB888)};
  const sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  sdl::DrawCaches caches(MEMORY_RUN_ASSET_DIR);
  caches.target = surface.get();  // as the window's software renderer draws
  sdl::PartialRedraw redraw;
  DrawList frame;
  for (auto _ : state) {
    if (board.frame() % 30 == 0) board.release("card:0/Button");
    board.step();
    board.platform.screens().draw(frame);
    std::erase_if(frame.commands, [&](const DrawCommand& each) { return is_part(each, left_out); });
    if (partial) {
      redraw.draw(renderer.get(), caches, frame);
    } else {
      sdl::draw_frame(renderer.get(), caches, frame);
    }
    SDL_RenderPresent(renderer.get());
    if (board.frame() % 600 == 0) board.platform.screens().reload();
  }
  caches.drop_textures();  // before their renderer
}

void BM_LevelFrameRasterized(benchmark::State& state) { rasterize(state, false, Part::None); }
BENCHMARK(BM_LevelFrameRasterized)->Unit(benchmark::kMillisecond);

// A card turning every half second, the rest redrawn only where it changed.
void BM_LevelFrameRasterizedInPart(benchmark::State& state) { rasterize(state, true, Part::None); }
BENCHMARK(BM_LevelFrameRasterizedInPart)->Unit(benchmark::kMillisecond);

// Without one part: 1 the backdrop, 2 translucent rects, 3 opaque rects, 4 texts, 5 cards
// and icons.
void BM_LevelFrameRasterizedWithout(benchmark::State& state) {
  rasterize(state, false, static_cast<Part>(state.range(0)));
}
BENCHMARK(BM_LevelFrameRasterizedWithout)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

}  // namespace
