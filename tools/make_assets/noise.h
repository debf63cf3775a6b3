#pragma once
// Deterministic noise for background textures: every value is a pure function of its inputs
// and a seed, so the generated files are identical from run to run.
#include <cmath>
#include <cstdint>

#include "vec2.h"

namespace make_assets {

/// 32 well-mixed bits from a lattice point and a seed.
std::uint32_t hash_bits(int x, int y, std::uint32_t seed);

/// Uniform in [0, 1) from a lattice point and a seed.
float hash01(int x, int y, std::uint32_t seed);

/// Bits [shift, shift + 10) of `bits` as a value in [0, 1): one hash yields three values.
constexpr float tenth_bits(std::uint32_t bits, int shift) {
  return static_cast<float>((bits >> shift) & 1023u) / 1024.0f;
}

/// Smooth value noise in [0, 1), one feature per unit.
float value_noise(Vec2 p, std::uint32_t seed);

/// Several octaves of value noise, in [0, 1).
float fractal_noise(Vec2 p, std::uint32_t seed, int octaves);

/// Cellular noise: distances to the nearest and second-nearest jittered cell points.
/// `second - first` is near zero on the borders between cells.
struct CellDistances {
  float first = 0.0f;
  float second = 0.0f;
  float cell_value = 0.0f;  ///< a random value in [0, 1) owned by the nearest cell
};
CellDistances cell_noise(Vec2 p, std::uint32_t seed);

/// Calls `visit(offset_px, a, b, c)` for the features near `p` of a scatter with one feature
/// per `cell_px` square, each at a random spot in its cell; `offset_px` is `p` minus the
/// feature's position and a, b, c are that feature's own random values in [0, 1). Features
/// must be smaller than a cell so that the 3x3 neighbourhood finds every one that reaches `p`.
template <class Visit>
void for_each_nearby(Vec2 p, float cell_px, std::uint32_t seed, Visit&& visit) {
  const int cx = static_cast<int>(std::floor(p.x / cell_px));
  const int cy = static_cast<int>(std::floor(p.y / cell_px));
  for (int y = cy - 1; y <= cy + 1; ++y) {
    for (int x = cx - 1; x <= cx + 1; ++x) {
      const std::uint32_t where = hash_bits(x, y, seed);
      const std::uint32_t what = hash_bits(x, y, seed + 1u);
      const Vec2 at{(static_cast<float>(x) + tenth_bits(where, 0)) * cell_px,
                    (static_cast<float>(y) + tenth_bits(where, 10)) * cell_px};
      visit(p - at, tenth_bits(what, 0), tenth_bits(what, 10), tenth_bits(what, 20));
    }
  }
}

/// A small counter-based generator for the sounds' noise; same sequence for the same seed.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed) {}
  /// Uniform in [-1, 1).
  float next();

 private:
  std::uint32_t state_;
};

}  // namespace make_assets
