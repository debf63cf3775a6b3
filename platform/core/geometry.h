#pragma once
// Screen-space values: pixels, x to the right, y downward.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

struct Vec2 {
  double x = 0;
  double y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  friend bool operator==(Color, Color) = default;
};

/// How the tree's alpha reaches a rectangle or a text: alpha times `alpha`, and red,
/// green and blue times `shade`, each rounded and held to a byte.
inline Color faded(Color color, double alpha, double shade = 1) {
  const auto scaled = [](std::uint8_t channel, double by) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel * by, 0.0, 255.0)));
  };
  return {scaled(color.r, shade), scaled(color.g, shade), scaled(color.b, shade),
          scaled(color.a, alpha)};
}

}  // namespace platform
