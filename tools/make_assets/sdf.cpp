/*
 * Measures the distance from a point to 2D shapes with closed formulas, keeping no state between
 * calls. Where a shape is symmetric, the point is often folded first, so that one edge or arc
 * stands for its mirror images; the code then measures to the nearest piece and takes the sign
 * from the side the point is on. Subtracting from a result grows the shape, and min, max or
 * smooth_union combine several. sd_segment has no inside, so its result is never negative; sd_star
 * adds the sign itself.
 */
#include "sdf.h"

#include <algorithm>
#include <cmath>

namespace make_assets {
namespace {

float sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

}  // namespace

float sd_circle(Vec2 p, float radius) { return length(p) - radius; }

float sd_round_box(Vec2 p, Vec2 half, float corner) {
  // Offset from the centre of the corner's arc. With half 0.70 and corner 0.11, the edge point
  // (0.70, 0) gives q = (0.11, -0.59), and 0.11 - 0.11 = 0.
  const Vec2 q = abs(p) - half + Vec2{corner, corner};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

float sd_segment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float h = clamp01(dot(pa, ba) / dot(ba, ba));
  return length(pa - ba * h);
}

float sd_polygon(Vec2 p, std::span<const Vec2> v) {
  float d = dot(p - v[0], p - v[0]);
  float s = 1.0f;
  // j trails i and starts at the last vertex, so the closing edge is measured too.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const Vec2 b = w - e * clamp01(dot(w, e) / dot(e, e));
    d = std::min(d, dot(b, b));
    // Crossing count along +x decides inside/outside, whatever the winding.
    const bool c0 = p.y >= v[i].y;
    // Testing >= at one end and < at the other keeps a ray through a shared vertex from flipping
    // the sign once too often.
    const bool c1 = p.y < v[j].y;
    const bool c2 = e.x * w.y > e.y * w.x;
    if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
  }
  return s * std::sqrt(d);
}

float sd_triangle(Vec2 p, float r) {
  const float k = std::sqrt(3.0f);
  p.x = std::abs(p.x) - r;
  p.y = p.y + r / k;
  // The origin is now the lower right corner. Points nearer the slanted edge are reflected, so the
  // bottom edge serves for both.
  if (p.x + k * p.y > 0.0f) p = Vec2{p.x - k * p.y, -k * p.x - p.y} / 2.0f;
  p.x -= std::clamp(p.x, -2.0f * r, 0.0f);
  return -length(p) * sign(p.y);
}

float sd_rhombus(Vec2 p, Vec2 b) {
  p = abs(p);
  const Vec2 q = b - 2.0f * p;
  const float h = std::clamp((q.x * b.x - q.y * b.y) / dot(b, b), -1.0f, 1.0f);
  const float d = length(p - 0.5f * Vec2{b.x * (1.0f - h), b.y * (1.0f + h)});
  return d * sign(p.x * b.y + p.y * b.x - b.x * b.y);
}

float sd_star5(Vec2 p, float r, float inner) {
  // Fold the plane into one tenth of the star, then measure to a single edge.
  const Vec2 k1{0.809016994f, -0.587785252f};
  const Vec2 k2{-k1.x, k1.y};
  p.x = std::abs(p.x);
  p = p - 2.0f * std::max(dot(k1, p), 0.0f) * k1;
  p = p - 2.0f * std::max(dot(k2, p), 0.0f) * k2;
  p.x = std::abs(p.x);
  p.y -= r;
  const Vec2 ba = inner * Vec2{-k1.y, k1.x} - Vec2{0, 1};
  // ba is the edge of a star of radius 1, so the full edge is reached at h = r, not at 1.
  const float h = std::clamp(dot(p, ba) / dot(ba, ba), 0.0f, r);
  return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}

float sd_heart(Vec2 p) {
  p.x = std::abs(p.x);
  if (p.y + p.x > 1.0f) return length(p - Vec2{0.25f, 0.75f}) - std::sqrt(2.0f) / 4.0f;
  const Vec2 top = p - Vec2{0.0f, 1.0f};
  // Offset from the nearest point on the line x = y, held at the heart's tip for points below it.
  // For (0, 0.5) the result is -0.354.
  const Vec2 diag = p - Vec2{0.5f, 0.5f} * std::max(p.x + p.y, 0.0f);
  return std::sqrt(std::min(dot(top, top), dot(diag, diag))) * sign(p.x - p.y);
}

float sd_hexagon(Vec2 p, float r) {
  const Vec2 k{-0.866025404f, 0.5f};
  const float kz = 0.577350269f;
  p = abs(p);
  p = p - 2.0f * std::min(dot(k, p), 0.0f) * k;
  p = p - Vec2{std::clamp(p.x, -kz * r, kz * r), r};
  return length(p) * sign(p.y);
}

float sd_moon(Vec2 p, float d, float ra, float rb) {
  p.y = std::abs(p.y);
  // The circles cross at (a, +-b): ra 0.92, rb 0.76 and d 0.50 give a = 0.519 and b = 0.760. d
  // must not be zero.
  const float a = (ra * ra - rb * rb + d * d) / (2.0f * d);
  const float b = std::sqrt(std::max(ra * ra - a * a, 0.0f));
  // Near the horns the nearest point is a horn tip, not either circle.
  if (d * (p.x * b - p.y * a) > d * d * std::max(b - p.y, 0.0f)) return length(p - Vec2{a, b});
  return std::max(length(p) - ra, -(length(p - Vec2{d, 0}) - rb));
}

float sd_vesica(Vec2 p, float r, float d) {
  p = abs(p);
  const float b = std::sqrt(r * r - d * d);
  return (p.y - b) * d > p.x * b ? length(p - Vec2{0.0f, b}) : length(p - Vec2{-d, 0.0f}) - r;
}

float sd_uneven_capsule(Vec2 p, float r0, float r1, float h) {
  p.x = std::abs(p.x);
  // Sine of the flanks' tilt; the radii may not differ by more than h, or the root below has no
  // real value.
  const float b = (r0 - r1) / h;
  const float a = std::sqrt(1.0f - b * b);
  const float k = dot(p, Vec2{-b, a});
  if (k < 0.0f) return length(p) - r0;
  if (k > a * h) return length(p - Vec2{0.0f, h}) - r1;
  return dot(p, Vec2{a, b}) - r0;
}

float sd_ellipse(Vec2 p, Vec2 r) {
  const float k = length(Vec2{p.x / r.x, p.y / r.y});
  // Scaling by the gradient's length keeps the distance near-exact at the edge.
  const Vec2 g{p.x / (r.x * r.x), p.y / (r.y * r.y)};
  const float gl = length(g);
  // The gradient is zero only at the centre, where the nearest edge is the smaller radius away.
  return gl > 0.0f ? k * (k - 1.0f) / gl : -std::min(r.x, r.y);
}

float sd_star(Vec2 p, int points, float radius, float inner) {
  const float sector = 6.28318531f / static_cast<float>(points);
  // Fold into the half-sector to the right of a tip, measured from straight up.
  float angle = std::atan2(p.x, p.y);
  angle = std::abs(angle - sector * std::round(angle / sector));
  const float r = length(p);
  const Vec2 q{r * std::sin(angle), r * std::cos(angle)};
  const Vec2 tip{0.0f, radius};
  const Vec2 notch{inner * std::sin(sector / 2.0f), inner * std::cos(sector / 2.0f)};
  const float d = sd_segment(q, tip, notch);
  const Vec2 e = notch - tip;
  const Vec2 w = q - tip;
  return e.x * w.y - e.y * w.x < 0.0f ? -d : d;  // the centre lies to the right of tip->notch
}

float sd_arc(Vec2 p, float radius, float from, float to, float half_width) {
  float angle = std::atan2(p.y, p.x);
  const float mid = (from + to) / 2.0f;
  const float tau = 6.28318531f;
  // Brings the angle within half a turn of mid, across the jump in atan2. From 3.0 to 4.0, an
  // angle of -2.78 becomes 3.50 and counts as on the band.
  angle = mid + std::remainder(angle - mid, tau);
  if (angle >= from && angle <= to) return std::abs(length(p) - radius) - half_width;
  const Vec2 a{radius * std::cos(from), radius * std::sin(from)};
  const Vec2 b{radius * std::cos(to), radius * std::sin(to)};
  return std::min(length(p - a), length(p - b)) - half_width;
}

float sd_tapered_path(Vec2 p, std::span<const Vec2> points, std::span<const float> radii) {
  // With fewer than two points this value is returned, which reads as far outside.
  float best = 1e9f;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 a = points[i - 1];
    const Vec2 ba = points[i] - a;
    const float h = clamp01(dot(p - a, ba) / dot(ba, ba));
    const float r = radii[i - 1] + (radii[i] - radii[i - 1]) * h;
    best = std::min(best, length(p - a - ba * h) - r);
  }
  return best;
}

float smooth_union(float a, float b, float k) {
  // h is the weight of a. Once the distances differ by k or more the smaller wins unchanged; where
  // they are equal, the result lies k / 4 below them.
  const float h = clamp01(0.5f + 0.5f * (b - a) / k);
  return b + (a - b) * h - k * h * (1.0f - h);
}

}  // namespace make_assets
