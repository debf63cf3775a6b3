#pragma once
// Stroke digits for the small corner numbers: each digit is a few polylines drawn with a round
// pen, so the same signed-distance painter anti-aliases them. Glyph units: a digit cell is
// kGlyphAdvance wide and 10 tall, y down, origin at the cell's top-left.
#include "vec2.h"

namespace make_assets {

inline constexpr float kGlyphHeight = 10.0f;
inline constexpr float kGlyphAdvance = 6.6f;

/// Distance in glyph units from `p` to the centre line of the decimal digits of `value`
/// (0..99), set left to right from the origin. Subtract half the pen width to get a shape.
float number_distance(int value, Vec2 p);

/// Width in glyph units of `value` as set by number_distance.
float number_width(int value);

}  // namespace make_assets
