#pragma once
// Straight-alpha float colours in display (sRGB-encoded) space, 0..1 per channel.
#include <cstdint>

#include "vec2.h"

namespace make_assets {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

/// 0xRRGGBB, opaque.
constexpr Color hex(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
          1.0f};
}

constexpr Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

constexpr Color with_alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

/// Towards white for `amount` > 0, towards black for `amount` < 0; alpha kept.
constexpr Color shade(Color c, float amount) {
  const Color target = amount > 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
  return mix(c, target, amount > 0 ? amount : -amount);
}

}  // namespace make_assets
