#pragma once
// Signed distances to simple shapes: negative inside, positive outside, in the units of `p`.
// Shapes sit at the origin of a y-up frame; callers move and scale `p`, not the shape.
// Exact distances matter: the painter turns them into a 1-pixel edge ramp, a bevel and a
// soft shadow, and a distorted field would show as uneven edges.
#include <span>

#include "vec2.h"

namespace make_assets {

float sd_circle(Vec2 p, float radius);
/// Axis-aligned box of half-size `half`, corners rounded by `corner` (inside the box).
float sd_round_box(Vec2 p, Vec2 half, float corner);
float sd_segment(Vec2 p, Vec2 a, Vec2 b);
/// Any simple polygon, vertices in order (either winding).
float sd_polygon(Vec2 p, std::span<const Vec2> vertices);
/// Equilateral, pointing up, centred on its centroid; `half_side` is half an edge.
float sd_triangle(Vec2 p, float half_side);
/// Diamond with half-width `half.x` and half-height `half.y`.
float sd_rhombus(Vec2 p, Vec2 half);
/// Five-pointed star pointing up; `inner` is the notch radius as a fraction of `radius`.
float sd_star5(Vec2 p, float radius, float inner);
/// Heart with its point at the origin, about 1.2 wide and 1.1 tall.
float sd_heart(Vec2 p);
/// Hexagon with flat top and bottom at +-`apothem`.
float sd_hexagon(Vec2 p, float apothem);
/// Disc of radius `ra` minus a disc of radius `rb` whose centre is `offset` along +x.
float sd_moon(Vec2 p, float offset, float ra, float rb);
/// Pointed oval (a leaf, an eye) with its tips on the y axis: two discs of radius `r` whose
/// centres are `offset` either side of the origin, intersected.
float sd_vesica(Vec2 p, float r, float offset);
/// Two discs on the y axis (radius `r0` at 0, `r1` at `height`) joined by tangents.
float sd_uneven_capsule(Vec2 p, float r0, float r1, float height);
/// Axis-aligned ellipse of radii `r`. Approximate away from the edge, exact enough for the
/// painter's ramp and bevel when the radii differ by less than about 3x.
float sd_ellipse(Vec2 p, Vec2 r);
/// Star with `points` tips pointing up at `radius` and notches at `inner` (absolute).
float sd_star(Vec2 p, int points, float radius, float inner);
/// Band of half-width `half_width` along a circle of `radius`, from `from` to `to` radians
/// (counter-clockwise, `from` < `to`), with round ends.
float sd_arc(Vec2 p, float radius, float from, float to, float half_width);
/// A stroke along `points` whose half-width runs linearly through `radii`, point by point.
float sd_tapered_path(Vec2 p, std::span<const Vec2> points, std::span<const float> radii);
/// Union that fillets the joint over about `k` units, so parts read as one body.
float smooth_union(float a, float b, float k);

}  // namespace make_assets
