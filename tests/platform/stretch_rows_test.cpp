// The stretch's fast loops must give the one-pixel form's bits exactly: a partial redraw
// mixes pixels from both (a clip's ragged end goes one at a time), and any difference
// would show as seams.
#include "platform/backends/sdl/draw/stretch_rows.h"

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

// A blend keeps the target's colour where the picture is clear, its alpha byte too.
TEST(StretchRows, BlendsByThePixelsOwnAlphaTimesTheDrawsAlpha) {
  struct Case {
    const char* name;
    std::uint32_t below, above, alpha;
    bool opaque;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"solid_pixel_full_draw", 0x12345678u, 0x00a0b0c0u | 0xff000000u, 255, false, 0xffa0b0c0u},
      {"clear_pixel_left_alone", 0x12345678u, 0x00a0b0c0u, 255, false, 0x12345678u},
      {"half_pixel_over_black", 0x00000000u, 0x80ffffffu, 255, false, 0xff808080u},
      {"opaque_ignores_alpha_byte", 0x00000000u, 0x00ffffffu, 128, true, 0xff808080u},
      {"faint_draw_rounds_to_clear", 0x7f010203u, 0xfeffffffu, 1, false, 0x7f010203u},
  };
  const Tap tap{0, 0, 0};
  for (const Case& c : cases) {
    std::uint32_t out = c.below;
    stretch_row_over_scalar(&c.above, &tap, &out, 1, c.alpha, c.opaque);
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

// Sources in three bands, clear, partly clear and solid, so that whole four-pixel groups
// come out clear or solid as well as mixed; targets of noise, alpha bytes included, so a
// store where none is due shows.
TEST(StretchRows, FastBlendGivesTheOnePixelFormsBits) {
  std::mt19937 random(17);
  constexpr int kBand = 24;
  auto from = noise(random, 3 * kBand);
  for (int i = 0; i < 3 * kBand; ++i) {
    const std::uint32_t alpha = i < kBand       ? 0u
                                : i < 2 * kBand ? static_cast<std::uint32_t>(random() % 256)
                                                : 255u;
    from[static_cast<std::size_t>(i)] = (from[static_cast<std::size_t>(i)] & 0xffffffu) | alpha
                                                                                              << 24;
  }
  const auto pick = [&](int band) {
    const int offset = static_cast<int>(random() % kBand);
    return band < 3 ? band * kBand + offset : static_cast<int>(random() % (3 * kBand));
  };
  for (const std::uint32_t alpha : {0u, 1u, 128u, 254u, 255u}) {
    for (const bool opaque : {false, true}) {
      for (int count = 0; count <= 9; ++count) {
        for (std::uint32_t weight = 0; weight <= 256; ++weight) {
          const int band = static_cast<int>(weight % 4);  // 3: anywhere
          std::vector<Tap> taps(static_cast<std::size_t>(count));
          for (Tap& tap : taps) {
            tap.first = pick(band);
            tap.second = pick(band);
            tap.weight = static_cast<std::uint32_t>(random() % 257);
          }
          if (!taps.empty()) taps.front().weight = weight;
          auto fast = noise(random, count);
          auto slow = fast;
          stretch_row_over(from.data(), taps.data(), fast.data(), count, alpha, opaque);
          stretch_row_over_scalar(from.data(), taps.data(), slow.data(), count, alpha, opaque);
          ASSERT_EQ(fast, slow) << count << " pixels at weight " << weight << ", alpha " << alpha
                                << (opaque ? ", opaque" : "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform::sdl
