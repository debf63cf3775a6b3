// The stretch's fast loops must give the one-pixel form's bits exactly: a partial redraw
// mixes pixels from both (a clip's ragged end goes one at a time), and any difference
// would show as seams.
#include "platform/backends/sdl/stretch_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace platform::sdl {
namespace {

std::vector<std::uint32_t> noise(std::mt19937& random, int count) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(count));
  for (auto& each : pixels) each = static_cast<std::uint32_t>(random());
  return pixels;
}

TEST(StretchRows, MixesTheEndsAndTheMiddleAsWeighted) {
  const std::uint32_t a = 0x10ff00a0u;
  const std::uint32_t b = 0xf000ff21u;
  EXPECT_EQ(mix(a, b, 0), a);
  EXPECT_EQ(mix(a, b, 256), b);
  EXPECT_EQ(mix(a, b, 128), 0x807f7f60u);  // each channel's mean, rounded down
}

// Every weight, runs of every length around the four-pixel step, taps going anywhere.
TEST(StretchRows, FastLoopsGiveTheOnePixelFormsBits) {
  std::mt19937 random(16);
  constexpr int kSource = 64;
  for (int count = 0; count <= 13; ++count) {
    for (std::uint32_t weight = 0; weight <= 256; ++weight) {
      const auto upper = noise(random, count);
      const auto lower = noise(random, count);
      std::vector<std::uint32_t> fast(upper.size()), slow(upper.size());
      mix_rows(upper.data(), lower.data(), weight, fast.data(), count);
      mix_rows_scalar(upper.data(), lower.data(), weight, slow.data(), count);
      ASSERT_EQ(fast, slow) << "rows of " << count << " at weight " << weight;

      const auto from = noise(random, kSource);
      std::vector<Tap> taps(upper.size());
      for (Tap& tap : taps) {
        tap.first = static_cast<int>(random() % kSource);
        tap.second = static_cast<int>(random() % kSource);
        tap.weight = static_cast<std::uint32_t>(random() % 257);
      }
      if (!taps.empty()) taps.front().weight = weight;
      stretch_row_opaque(from.data(), taps.data(), fast.data(), count);
      stretch_row_opaque_scalar(from.data(), taps.data(), slow.data(), count);
      ASSERT_EQ(fast, slow) << "columns of " << count << " at weight " << weight;
    }
  }
}

}  // namespace
}  // namespace platform::sdl
