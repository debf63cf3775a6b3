// What the menu's texts cost before the first frame: every text of the menu as it draws at
// the window's default size, rendered from a cold cache, as a start pays for them. Then the
// same texts again from a warm cache, which is what every later frame pays.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "Game_world/program.h"
#include "Game_world/scripts/catalogue.h"
#include "Game_world/scripts/global.h"
#include "Game_world/scripts/level.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/pictures/media_libraries.h"
#include "platform/backends/sdl/text/font_finder.h"
#include "platform/backends/sdl/text/text_cache.h"
#include "platform/core/platform.h"

namespace {

using namespace platform;

// The menu's texts, taken from its own draw list so the bench follows the layout.
std::vector<DrawText> menu_texts() {
  HeadlessBackend backend;
  game::Global global;
  LinesInMemory lines;  // the menu says "no save"; the bench has nothing to say
  Platform platform{backend, UserFiles(""), Random(7), lines};
  std::string error;
  const auto catalogue = game::load_catalogue(MEMORY_RUN_ASSET_DIR, error);
  if (!catalogue) throw std::runtime_error(error);
  game::register_game(platform.screens(), global, *catalogue);
  platform.screens().open(game::kMainMenuPath);
  DrawList frame;
  platform.screens().draw(frame);
  std::vector<DrawText> texts;
  for (const DrawCommand& command : frame.commands) {
    if (const auto* text = std::get_if<DrawText>(&command)) texts.push_back(*text);
  }
  return texts;
}

struct Target {
  sdl::MediaLibraries libraries;
  sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)};
  sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};

  /// False, with the benchmark skipped, when there is nothing to render with.
  bool ready(benchmark::State& state) const {
    if (renderer && !sdl::game_font_faces("en").empty()) return true;
    state.SkipWithError("no renderer or no font");
    return false;
  }
};

void BM_MenuTextsCold(benchmark::State& state) {
  const std::vector<DrawText> texts = menu_texts();
  const Target target;
  if (!target.ready(state)) return;
  for (auto _ : state) {
    sdl::TextCache cache;  // a new cache opens its font again, as a start does
    for (const DrawText& text : texts) {
      benchmark::DoNotOptimize(cache.get(target.renderer.get(), text).texture);
    }
    cache.drop_textures();
  }
  state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_MenuTextsCold)->Unit(benchmark::kMillisecond);

void BM_MenuTextsWarm(benchmark::State& state) {
  const std::vector<DrawText> texts = menu_texts();
  const Target target;
  if (!target.ready(state)) return;
  sdl::TextCache cache;
  for (auto _ : state) {
    for (const DrawText& text : texts) {
      benchmark::DoNotOptimize(cache.get(target.renderer.get(), text).texture);
    }
  }
  cache.drop_textures();
}
BENCHMARK(BM_MenuTextsWarm);

}  // namespace
