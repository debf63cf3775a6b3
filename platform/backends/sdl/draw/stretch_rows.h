#pragma once
// The loops a stretched picture spends its time in, four pixels at a time where the
// processor has SSE2 (every x86-64 does) and one at a time elsewhere. Both forms give the
// same bits: each channel is (a * (256 - w) + b * w) >> 8, and a blend's products of two
// bytes go through `by_255`, so nothing ever leaves 16 bits.
#include <cstdint>
#include <initializer_list>

namespace platform::sdl {

/// Where a target column or row samples its source: two neighbours and the weight of the
/// second, out of 256.
struct Tap {
  int first = 0;
  int second = 0;
  std::uint32_t weight = 0;
};

/// `out[i]` = `upper[i]` and `lower[i]` mixed by `weight`, for `count` pixels.
void mix_rows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
              std::uint32_t* out, int count);

/// `out[i]` = `from[taps[i].first]` and `from[taps[i].second]` mixed, made opaque.
void stretch_row_opaque(const std::uint32_t* from, const Tap* taps, std::uint32_t* out, int count);

/// `out[i]` = `from[taps[i].first]` and `from[taps[i].second]` mixed, then blended over
/// `out[i]` by its own alpha (255 when `opaque`) times `alpha` / 255. Where that comes out
/// wholly clear the target keeps every byte it had, its alpha byte too.
void stretch_row_over(const std::uint32_t* from, const Tap* taps, std::uint32_t* out, int count,
                      std::uint32_t alpha, bool opaque);

/// The one-pixel-at-a-time forms, on every processor: what the fast forms must equal.
void mix_rows_scalar(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
                     std::uint32_t* out, int count);
void stretch_row_opaque_scalar(const std::uint32_t* from, const Tap* taps, std::uint32_t* out,
                               int count);
void stretch_row_over_scalar(const std::uint32_t* from, const Tap* taps, std::uint32_t* out,
                             int count, std::uint32_t alpha, bool opaque);

/// Two pixels mixed channel by channel, two channels per multiply.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t rb = (((a & 0xff00ffu) * keep + (b & 0xff00ffu) * weight) >> 8) & 0xff00ffu;
  const std::uint32_t ag =
      (((a >> 8) & 0xff00ffu) * keep + ((b >> 8) & 0xff00ffu) * weight) & 0xff00ff00u;
  return rb | ag;
}

/// x / 255 for any product of two bytes, without a division: exact up to 255 * 255.
inline std::uint32_t by_255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

/// `above` over `below` at `alpha` out of 255, made opaque.
inline std::uint32_t over(std::uint32_t below, std::uint32_t above, std::uint32_t alpha) {
  const std::uint32_t keep = 255 - alpha;
  std::uint32_t out = 0xff000000u;
  for (const int shift : {0, 8, 16}) {
    const std::uint32_t d = (below >> shift) & 0xffu;
    const std::uint32_t s = (above >> shift) & 0xffu;
    out |= (by_255(s * alpha) + by_255(d * keep)) << shift;
  }
  return out;
}

}  // namespace platform::sdl
