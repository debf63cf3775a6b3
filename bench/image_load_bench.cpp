// What the first frame pays for its backdrop: the menu picture from its file to a texture of
// the software renderer the window uses, plain and tinted, with nothing cached; at 1280x720
// and at 3840x2160, which decodes the copy painted at three times the size.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/backends/sdl/pictures/image_cache.h"
#include "platform/backends/sdl/pictures/media_libraries.h"

namespace {

using namespace platform;

constexpr const char* kBackdrop = "sprites/backdrops/menu.jpg";

void load_backdrop(benchmark::State& state, Color tint, sdl::DrawnSize drawn = {1280, 720}) {
  const sdl::MediaLibraries libraries;
  // The window's surface on a 24-bit display is RGB888.
  const sdl::SurfacePtr surface{
      SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888)};
  const sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  for (auto _ : state) {
    sdl::ImageCache cache(MEMORY_RUN_ASSET_DIR);
    // As a software window draws it at a whole size: packed where it is kept at that size.
    if (cache.get(renderer.get(), kBackdrop, tint, drawn, 0, true) == nullptr) {
      state.SkipWithError("the backdrop did not load");
      return;
    }
  }
}

void BM_BackdropLoad(benchmark::State& state) { load_backdrop(state, {255, 255, 255, 255}); }
BENCHMARK(BM_BackdropLoad)->Unit(benchmark::kMillisecond);

void BM_BackdropLoadTinted(benchmark::State& state) { load_backdrop(state, {200, 180, 255, 255}); }
BENCHMARK(BM_BackdropLoadTinted)->Unit(benchmark::kMillisecond);

void BM_BackdropLoad4K(benchmark::State& state) {
  load_backdrop(state, {200, 180, 255, 255}, {3840, 2160});
}
BENCHMARK(BM_BackdropLoad4K)->Unit(benchmark::kMillisecond);

}  // namespace
