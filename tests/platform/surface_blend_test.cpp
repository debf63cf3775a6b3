// Translucent fills drawn straight into the surface must give SDL's own pixels exactly:
// partial redraws mix both kinds of drawing, and any difference would show as seams.
#include "platform/backends/sdl/draw/surface_blend.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/backends/sdl/sdl_handles.h"

namespace platform::sdl {
namespace {

constexpr int kSize = 256;  // every byte value once along each row

// A surface whose channels and top byte run through every byte value along a row.
SurfacePtr gradient(Uint32 format) {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kSize, 8, 32, format)};
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const auto v = static_cast<std::uint32_t>(x);
      const auto w = static_cast<std::uint32_t>((x * 7 + y * 31) & 0xff);
      pixels[y * (surface->pitch / 4) + x] = v << 24 | w << 16 | (255 - v) << 8 | w;
    }
  }
  return surface;
}

std::uint32_t pixel(const SDL_Surface* surface, int x, int y) {
  return static_cast<const std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

TEST(SurfaceBlend, GivesSdlsOwnPixelsForEveryAlphaAndFormat) {
  struct Format {
    Uint32 format;
    std::uint32_t compared;  // an XRGB surface's top byte means nothing
  };
  const SDL_Color colours[] = {
      {255, 255, 255, 1}, {10, 200, 90, 64}, {0, 0, 0, 128}, {255, 128, 7, 200}, {33, 66, 99, 254}};
  // Rows of odd lengths at odd places, cut by a clip as a partial redraw cuts them.
  const SDL_Rect rows[] = {{3, 1, 250, 1}, {0, 2, 256, 3}, {5, 5, 7, 2}, {250, 7, 20, 1}};
  const SDL_Rect clip{1, 0, 253, 7};
  for (const Format f : {Format{SDL_PIXELFORMAT_ARGB8888, 0xffffffffu},
                         Format{SDL_PIXELFORMAT_RGB888, 0x00ffffffu}}) {
    for (const SDL_Color colour : colours) {
      const SurfacePtr by_sdl = gradient(f.format);
      const SurfacePtr direct = gradient(f.format);
      const RendererPtr renderer{SDL_CreateSoftwareRenderer(by_sdl.get())};
      SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
      SDL_RenderSetClipRect(renderer.get(), &clip);
      SDL_RenderFillRects(renderer.get(), rows, 4);
      SDL_RenderPresent(renderer.get());
      ASSERT_TRUE(blend_rows(direct.get(), rows, 4, colour, clip));
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < kSize; ++x) {
          ASSERT_EQ(pixel(direct.get(), x, y) & f.compared, pixel(by_sdl.get(), x, y) & f.compared)
              << "alpha " << +colour.a << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(SurfaceBlend, LeavesOtherFormatsToSdl) {
  const SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565)};
  const SDL_Rect row{0, 0, 4, 1};
  EXPECT_FALSE(blend_rows(surface.get(), &row, 1, {1, 2, 3, 4}, row));
  EXPECT_FALSE(blend_rows(nullptr, &row, 1, {1, 2, 3, 4}, row));
}

}  // namespace
}  // namespace platform::sdl
