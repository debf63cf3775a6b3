/*
 * Turns the digits of a number into distances that a painter can draw. make_glyphs() builds the
 * digits as polylines in a cell 6 wide and 10 tall, and digit_distance() takes the smallest
 * distance to their segments. number_distance() sets one or two digits side by side and keeps the
 * smaller result.
 */
#include "glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "sdf.h"

namespace make_assets {
namespace {

using Polyline = std::vector<Vec2>;
using Glyph = std::vector<Polyline>;

constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr float kGlyphWidth = 6.0f;

/// An elliptical arc; angles in degrees, y down, so 270 is the top and 90 the bottom.
Polyline arc(Vec2 centre, Vec2 radius, float from_deg, float to_deg) {
  constexpr int kSteps = 12;  // plenty at 13 px tall
  Polyline out;
  for (int i = 0; i <= kSteps; ++i) {
    // With y down, growing angles run clockwise on screen, and an end angle above 360, such as
    // 385, carries the arc on past the right-hand side.
    const float a = (from_deg + (to_deg - from_deg) * static_cast<float>(i) / kSteps) * kDegrees;
    out.push_back({centre.x + radius.x * std::cos(a), centre.y + radius.y * std::sin(a)});
  }
  return out;
}

Polyline then(Polyline line, std::initializer_list<Vec2> more) {
  line.insert(line.end(), more);
  return line;
}

Polyline rotated_half_turn(Polyline line) {
  for (Vec2& v : line) v = {kGlyphWidth - v.x, kGlyphHeight - v.y};
  return line;
}

std::array<Glyph, 10> make_glyphs() {
  // The stem starts at (0.5, 7.0), beside the bowl's leftmost point at (0.5, 6.95), so the strokes
  // meet; the 9 reuses both, turned about the cell's centre.
  const Polyline six_stem = arc({6.8f, 7.0f}, {6.3f, 6.3f}, 180.0f, 252.0f);
  const Polyline six_bowl = arc({3.0f, 6.95f}, {2.5f, 2.45f}, 0.0f, 360.0f);
  return {{
      {arc({3.0f, 5.0f}, {2.5f, 4.4f}, 0.0f, 360.0f)},
      {{{1.3f, 2.5f}, {3.6f, 0.6f}, {3.6f, 9.4f}}},
      {then(arc({3.0f, 3.0f}, {2.4f, 2.4f}, 195.0f, 385.0f), {{0.6f, 9.4f}, {5.5f, 9.4f}})},
      {arc({3.0f, 2.75f}, {2.2f, 2.15f}, 200.0f, 450.0f),
       arc({3.0f, 7.1f}, {2.45f, 2.3f}, 270.0f, 510.0f)},
      {{{4.3f, 9.4f}, {4.3f, 0.6f}, {0.5f, 6.8f}, {5.7f, 6.8f}}},
      {{{5.2f, 0.6f}, {1.3f, 0.6f}, {1.0f, 4.7f}},
       arc({3.0f, 6.6f}, {2.55f, 2.8f}, 215.0f, 505.0f)},
      {six_stem, six_bowl},
      {{{0.5f, 0.6f}, {5.5f, 0.6f}, {2.3f, 9.4f}}},
      {arc({3.0f, 2.7f}, {2.1f, 2.1f}, 0.0f, 360.0f),
       arc({3.0f, 7.05f}, {2.45f, 2.35f}, 0.0f, 360.0f)},
      {rotated_half_turn(six_stem), rotated_half_turn(six_bowl)},
  }};
}

const std::array<Glyph, 10>& glyphs() {
  // Built on first use; the language makes this initialisation thread-safe, which matters when
  // images are painted in parallel.
  static const std::array<Glyph, 10> all = make_glyphs();
  return all;
}

float digit_distance(int digit, Vec2 p) {
  float d = 1e9f;
  for (const Polyline& line : glyphs()[static_cast<std::size_t>(digit)]) {
    for (std::size_t i = 1; i < line.size(); ++i)
      d = std::min(d, sd_segment(p, line[i - 1], line[i]));
  }
  return d;
}

}  // namespace

float number_distance(int value, Vec2 p) {
  if (value < 10) return digit_distance(value, p);
  // For 47 the 4 sits at the origin and the 7 starts 6.6 units to its right. Above 99 the first
  // digit would no longer be a single one.
  return std::min(digit_distance(value / 10, p),
                  digit_distance(value % 10, p - Vec2{kGlyphAdvance, 0.0f}));
}

float number_width(int value) { return value < 10 ? kGlyphWidth : kGlyphAdvance + kGlyphWidth; }

}  // namespace make_assets
