/*
 * Turns lattice coordinates and a seed into repeatable pseudo-random numbers, with no stored
 * tables. Value noise blends the hashes at a cell's four corners, fractal noise sums octaves of
 * that, and cell noise scatters one point per cell and keeps the two nearest distances.
 * NoiseSource instead steps its own state, so its results depend on how many draws came before.
 */
#include "noise.h"

#include <cmath>

namespace make_assets {
namespace {

// An integer finaliser: each input bit flips about half the output bits, so neighbouring
// lattice points get unrelated values and no grid shows through the textures.
std::uint32_t mix_bits(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// Dropping 8 bits leaves 24, which a float holds exactly, so the result stays below 1.
float to_unit(std::uint32_t h) { return static_cast<float>(h >> 8) / 16777216.0f; }

}  // namespace

std::uint32_t hash_bits(int x, int y, std::uint32_t seed) {
  const auto ux = static_cast<std::uint32_t>(x);
  const auto uy = static_cast<std::uint32_t>(y);
  return mix_bits(ux * 0x9E3779B1u ^ uy * 0x85EBCA77u ^ seed * 0xC2B2AE3Du);
}

float hash01(int x, int y, std::uint32_t seed) { return to_unit(hash_bits(x, y, seed)); }

float value_noise(Vec2 p, std::uint32_t seed) {
  // Floored before the cast, because a cast alone takes -0.3 to 0, not -1.
  const float fx = std::floor(p.x);
  const float fy = std::floor(p.y);
  const int x = static_cast<int>(fx);
  const int y = static_cast<int>(fy);
  const float tx = smoothstep(0.0f, 1.0f, p.x - fx);
  const float ty = smoothstep(0.0f, 1.0f, p.y - fy);
  const float h00 = hash01(x, y, seed);
  const float h01 = hash01(x, y + 1, seed);
  const float top = h00 + (hash01(x + 1, y, seed) - h00) * tx;
  const float bottom = h01 + (hash01(x + 1, y + 1, seed) - h01) * tx;
  return top + (bottom - top) * ty;
}

float fractal_noise(Vec2 p, std::uint32_t seed, int octaves) {
  float sum = 0.0f;
  float weight = 0.5f;
  float total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    sum += value_noise(p, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
    total += weight;
    weight *= 0.5f;
    p = p * 2.03f;
  }
  // Dividing by the summed weights keeps the 0 to 1 range; octaves must be at least 1.
  return sum / total;
}

CellDistances cell_noise(Vec2 p, std::uint32_t seed) {
  const int cx = static_cast<int>(std::floor(p.x));
  const int cy = static_cast<int>(std::floor(p.y));
  CellDistances out{1e9f, 1e9f, 0.0f};
  for (int y = cy - 1; y <= cy + 1; ++y) {
    for (int x = cx - 1; x <= cx + 1; ++x) {
      const std::uint32_t bits = hash_bits(x, y, seed);
      const Vec2 point{static_cast<float>(x) + tenth_bits(bits, 0),
                       static_cast<float>(y) + tenth_bits(bits, 10)};
      const float d = length(p - point);
      if (d < out.first) {
        // The old nearest becomes the second nearest.
        out.second = out.first;
        out.first = d;
        out.cell_value = tenth_bits(bits, 20);
      } else if (d < out.second) {
        out.second = d;
      }
    }
  }
  return out;
}

float NoiseSource::next() {
  state_ += 0x9E3779B9u;
  // Stretches the unit range to run from -1 up to just below 1.
  return to_unit(mix_bits(state_)) * 2.0f - 1.0f;
}

}  // namespace make_assets
