// What a card costs stretched straight into a 3840x2160 window surface (three times its
// 1280x720 size): a card back with rounded, soft corners at full alpha, and the same card
// fading out. Reported per target pixel.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/backends/sdl/draw/surface_stretch.h"
#include "platform/backends/sdl/sdl_handles.h"

namespace {

using namespace platform;

constexpr int kCardWidth = 136;
constexpr int kCardHeight = 204;
constexpr int kScale = 3;
constexpr int kCornerRadius = 12;

// Clear outside the rounded corners, a one-pixel soft rim, opaque inside.
std::vector<std::uint32_t> card_back() {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kCardWidth) * kCardHeight);
  for (int y = 0; y < kCardHeight; ++y) {
    for (int x = 0; x < kCardWidth; ++x) {
      const int dx = std::max({kCornerRadius - x, x - (kCardWidth - 1 - kCornerRadius), 0});
      const int dy = std::max({kCornerRadius - y, y - (kCardHeight - 1 - kCornerRadius), 0});
      const int reach = dx * dx + dy * dy;
      const int edge = kCornerRadius * kCornerRadius;
      const std::uint32_t alpha = reach > edge + kCornerRadius ? 0u : reach > edge ? 128u : 255u;
      const auto colour = static_cast<std::uint32_t>((x * 7) ^ (y * 13)) & 0xffffffu;
      pixels[static_cast<std::size_t>(y) * kCardWidth + x] = alpha << 24 | colour;
    }
  }
  return pixels;
}

void stretch_card(benchmark::State& state, Uint8 alpha) {
  const sdl::SurfacePtr target{
      SDL_CreateRGBSurfaceWithFormat(0, 3840, 2160, 32, SDL_PIXELFORMAT_ARGB8888)};
  if (!target) {
    state.SkipWithError("no surface");
    return;
  }
  SDL_FillRect(target.get(), nullptr, 0xff203040u);
  const auto pixels = card_back();
  const sdl::PixelSource source{pixels.data(), kCardWidth * 4, kCardWidth, kCardHeight, false};
  const SDL_FRect place{600, 400, kCardWidth * kScale, kCardHeight * kScale};
  const SDL_Rect clip{0, 0, target->w, target->h};
  for (auto _ : state) {
    sdl::stretch_into(source, target.get(), place, clip, alpha);
    benchmark::DoNotOptimize(target->pixels);
  }
  state.SetItemsProcessed(state.iterations() * kCardWidth * kScale * kCardHeight * kScale);
}

void BM_StretchCardBack(benchmark::State& state) { stretch_card(state, 255); }
BENCHMARK(BM_StretchCardBack)->Unit(benchmark::kMicrosecond);

void BM_StretchCardFading(benchmark::State& state) { stretch_card(state, 128); }
BENCHMARK(BM_StretchCardFading)->Unit(benchmark::kMicrosecond);

}  // namespace
