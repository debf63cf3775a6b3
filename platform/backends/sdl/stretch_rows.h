#pragma once
// The two loops a stretched picture spends its time in, four pixels at a time where the
// processor has SSE2 (every x86-64 does) and one at a time elsewhere. Both give the same
// bits: each channel is (a * (256 - w) + b * w) >> 8, which never leaves 16 bits.
#include <cstdint>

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

/// The one-pixel-at-a-time forms, on every processor: what the fast forms must equal.
void mix_rows_scalar(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
                     std::uint32_t* out, int count);
void stretch_row_opaque_scalar(const std::uint32_t* from, const Tap* taps, std::uint32_t* out,
                               int count);

/// Two pixels mixed channel by channel, two channels per multiply.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t rb = (((a & 0xff00ffu) * keep + (b & 0xff00ffu) * weight) >> 8) & 0xff00ffu;
  const std::uint32_t ag =
      (((a >> 8) & 0xff00ffu) * keep + ((b >> 8) & 0xff00ffu) * weight) & 0xff00ff00u;
  return rb | ag;
}

}  // namespace platform::sdl
