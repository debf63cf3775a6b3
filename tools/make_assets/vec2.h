#pragma once
// A 2D point or direction in floats, with the few operations the shape code needs.
#include <cmath>

namespace make_assets {

inline constexpr float kPi = 3.14159265f;

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
constexpr Vec2 operator*(float k, Vec2 a) { return {a.x * k, a.y * k}; }
constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
constexpr Vec2 abs(Vec2 a) { return {a.x < 0 ? -a.x : a.x, a.y < 0 ? -a.y : a.y}; }

/// Rotates counter-clockwise by `radians` (in a y-up frame).
inline Vec2 rotate(Vec2 a, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {c * a.x - s * a.y, s * a.x + c * a.y};
}

constexpr float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

constexpr float smoothstep(float edge0, float edge1, float v) {
  const float t = clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

/// Pixels of the file painted per layout pixel, on this thread; see PaintScale (canvas.h).
inline thread_local float t_pixels_per_layout_px = 1.0f;

/// Coverage of a pixel whose centre is `d_px` layout pixels from an edge (negative inside):
/// a ramp one pixel of the file wide, which is what makes every edge anti-aliased, and keeps
/// it as sharp in a larger variant as in the 1x file.
inline float coverage(float d_px) { return clamp01(0.5f - d_px * t_pixels_per_layout_px); }

}  // namespace make_assets
