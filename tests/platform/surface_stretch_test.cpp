// A stretch given a place without a number, or edges past what an int holds, draws what
// such a place could show: nothing where it is nowhere or far off, the picture's colour
// where it covers the whole target.
#include "platform/backends/sdl/draw/surface_stretch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/backends/sdl/sdl_handles.h"

namespace platform::sdl {
namespace {

constexpr std::uint32_t kBlack = 0xff000000u;
constexpr std::uint32_t kPicture = 0xff20c040u;

TEST(SurfaceStretch, APlaceWithoutANumberOrFarOffDrawsOnlyWhatItCovers) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    SDL_FRect place;
    std::uint32_t shown;
  };
  const Case cases[] = {
      {"no left edge", {kNaN, 0, 32, 16}, kBlack},
      {"no height", {0, 0, 32, kNaN}, kBlack},
      {"an endless width", {0, 0, kInfinity, 16}, kBlack},
      {"far past the right", {3e9F, 0, 32, 16}, kBlack},
      {"far past the top", {0, -1e12F, 32, 16}, kBlack},
      {"over all of it, its edges far past an int", {-3e9F, -3e9F, 6e9F, 6e9F}, kPicture},
  };
  const std::vector<std::uint32_t> pixels(16, kPicture);
  const PixelSource source{pixels.data(), 4 * 4, 4, 4, true};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
    ASSERT_TRUE(target);
    SDL_FillRect(target.get(), nullptr, kBlack);
    // The clip starts past the first column, as a partial redraw's does.
    ASSERT_TRUE(stretch_into(source, target.get(), each.place, {3, 0, 13, 8}, 255));
    const auto* row = static_cast<const std::uint32_t*>(target->pixels);
    EXPECT_EQ(row[2], kBlack);
    EXPECT_EQ(row[3], each.shown);
    EXPECT_EQ(row[7 * (target->pitch / 4) + 15], each.shown);
  }
}

}  // namespace
}  // namespace platform::sdl
