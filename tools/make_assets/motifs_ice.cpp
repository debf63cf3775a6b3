// The ice world's twelve: frost, snow and what keeps warm in it.
#include <array>
#include <cmath>

#include "motif.h"
#include "sdf.h"

namespace make_assets {
namespace {

/// Folds the plane into one arm of a six-fold figure pointing up, mirrored about its axis.
Vec2 six_fold(Vec2 p) {
  const float sector = kPi / 3.0f;
  // Passing x before y measures the angle from straight up, so zero lies on the arm that points
  // up.
  float angle = std::atan2(p.x, p.y);
  // Rounding finds the nearest arm and subtracting it leaves at most 30 degrees either way; the
  // absolute value then folds left onto right. A point at 100 degrees is nearest the arm at 120,
  // so it becomes -20 and then 20.
  angle = std::abs(angle - sector * std::round(angle / sector));
  const float r = length(p);
  return {r * std::sin(angle), r * std::cos(angle)};
}

Motif snowflake() {
  const auto flake = [](Vec2 p) {
    const Vec2 q = six_fold(p);
    float d = stroke(q, {0, 0}, {0, 0.96f}, 0.075f);
    // One branch drawn here shows up twelve times, on both sides of six arms. Its tip lies about
    // 19 degrees off the axis; a part past 30 would be cut off by the fold.
    d = std::min(d, stroke(q, {0, 0.45f}, {0.24f, 0.68f}, 0.06f));
    d = std::min(d, stroke(q, {0, 0.7f}, {0.16f, 0.86f}, 0.05f));
    return std::min(d, sd_hexagon({p.y, p.x}, 0.18f));
  };
  return {"snowflake", {{flake, hex(0x4A8FD8)}}};
}

Motif crystal() {
  static constexpr std::array<Vec2, 6> kGem{Vec2{0, 1.02f},      Vec2{0.42f, 0.55f},
                                            Vec2{0.42f, -0.5f},  Vec2{0, -1.0f},
                                            Vec2{-0.42f, -0.5f}, Vec2{-0.42f, 0.55f}};
  // Distances are negative inside, so subtracting 0.02 pushes the outline out by that much and
  // rounds its corners; adding would shrink it.
  const auto gem = [](Vec2 p) { return sd_polygon(p, kGem) - 0.02f; };
  const auto facet = [](Vec2 p) {
    static constexpr std::array<Vec2, 4> kFace{Vec2{0, 0.85f}, Vec2{0.14f, 0.5f},
                                               Vec2{0.14f, -0.5f}, Vec2{0, -0.82f}};
    return sd_polygon(p, kFace);
  };
  return {"crystal", {{gem, hex(0x2CB5C9)}, {facet, hex(0xB8F1F7)}}};
}

Motif icicles() {
  const auto ice = [](Vec2 p) {
    float d = sd_round_box(p - Vec2{0, 0.62f}, {0.78f, 0.14f}, 0.1f);
    for (const auto& [x, len, w] : {std::array{-0.52f, 0.95f, 0.2f},
                                    {-0.1f, 1.6f, 0.24f},
                                    {0.32f, 1.2f, 0.21f},
                                    {0.64f, 0.75f, 0.14f}}) {
      // The base sits on the bar's centre line, so the spike's root is buried in the bar, and the
      // tip hangs len below it: a length of 1.6 ends at 0.62 - 1.6 = -0.98.
      const std::array<Vec2, 3> spike{Vec2{x - w, 0.62f}, Vec2{x + w, 0.62f}, Vec2{x, 0.62f - len}};
      d = smooth_union(d, sd_polygon(p, spike), 0.05f);
    }
    return d;
  };
  const auto snow = [](Vec2 p) {
    const float bottom = 0.62f + 0.05f * std::sin(p.x * 7.0f);
    // The second term is negative above the wavy line, so the intersection keeps the top of the
    // drift and its lower edge ripples between 0.57 and 0.67.
    return meet(sd_round_box(p - Vec2{0, 0.72f}, {0.76f, 0.12f}, 0.1f), bottom - p.y);
  };
  return {"icicles", {{ice, hex(0x7FC8EE)}, {snow, hex(0xFFFFFF)}}};
}

Motif igloo() {
  const auto dome = [](Vec2 p) {
    const float shell = meet(sd_circle(p - Vec2{0, -0.4f}, 0.98f), -0.55f - p.y);
    const float door = meet(sd_circle(p - Vec2{0.32f, -0.3f}, 0.26f), -0.55f - p.y);
    // The box gives the arch straight sides and reaches down to -0.6, past the floor at -0.55, so
    // the doorway is open at the bottom.
    return cut(shell, std::min(door, sd_round_box(p - Vec2{0.32f, -0.45f}, {0.26f, 0.15f}, 0.0f)));
  };
  const auto blocks = [dome](Vec2 p) {
    const Vec2 q = p - Vec2{0, -0.4f};
    const float r = length(q);
    const float rows = std::abs(p.y + 0.55f - 0.28f * std::round((p.y + 0.55f) / 0.28f)) - 0.025f;
    const int row = static_cast<int>(std::floor((p.y + 0.55f) / 0.28f));
    // Angle times radius is length along the arc, counted here in blocks of 0.4. Odd rows shift by
    // half a block so the seams are staggered; at y = 0.1 the row is floor(0.65 / 0.28) = 2, which
    // is not shifted.
    const float a = std::atan2(q.y, q.x) * r / 0.4f + static_cast<float>(row % 2) * 0.5f;
    const float seams = std::abs(a - std::round(a)) * 0.4f - 0.025f;
    // Adding 0.05 insets the dome, which keeps the joints off its outline and out of the doorway.
    return meet(std::min(rows, seams), dome(p) + 0.05f);
  };
  return {"igloo", {{dome, hex(0xDCEEF8)}, {blocks, hex(0x5F8FB0)}}};
}

Motif snowman() {
  const auto snow = [](Vec2 p) {
    float d = sd_circle(p - Vec2{0, -0.55f}, 0.45f);
    d = smooth_union(d, sd_circle(p - Vec2{0, 0.05f}, 0.32f), 0.06f);
    d = smooth_union(d, sd_circle(p - Vec2{0, 0.5f}, 0.24f), 0.05f);
    const Vec2 m = mirror_x(p);
    return std::min({d, stroke(m, {0.28f, 0.1f}, {0.7f, 0.4f}, 0.055f),
                     stroke(m, {0.58f, 0.32f}, {0.66f, 0.56f}, 0.045f)});
  };
  const auto hat = [](Vec2 p) {
    return std::min(sd_round_box(p - Vec2{0, 0.84f}, {0.17f, 0.16f}, 0.03f),
                    sd_round_box(p - Vec2{0, 0.69f}, {0.28f, 0.04f}, 0.03f));
  };
  // Static storage lets the lambda read the points without capturing them, and they still exist
  // when the motif is used after this function has returned.
  static constexpr std::array<Vec2, 3> kNose{Vec2{0.04f, 0.54f}, Vec2{0.04f, 0.44f},
                                             Vec2{0.36f, 0.48f}};
  const auto nose = [](Vec2 p) { return sd_polygon(p, kNose); };
  const auto coal = [](Vec2 p) {
    return std::min({sd_circle(mirror_x(p) - Vec2{0.09f, 0.58f}, 0.04f),
                     sd_circle(p - Vec2{0, 0.12f}, 0.05f), sd_circle(p - Vec2{0, -0.06f}, 0.05f)});
  };
  return {
      "snowman",
      {{snow, hex(0xF4FAFF)}, {hat, hex(0x2A2D3A)}, {nose, hex(0xF5891F)}, {coal, hex(0x2A2D3A)}}};
}

Motif penguin() {
  const auto body = [](Vec2 p) {
    const float torso = sd_ellipse(p - Vec2{0, -0.15f}, {0.55f, 0.78f});
    const float head = sd_circle(p - Vec2{0, 0.55f}, 0.36f);
    const float flippers =
        sd_vesica(rotate(mirror_x(p) - Vec2{0.55f, -0.15f}, 0.35f), 0.55f, 0.42f);
    return smooth_union(smooth_union(torso, head, 0.15f), flippers, 0.05f);
  };
  const auto belly = [](Vec2 p) {
    return smooth_union(sd_ellipse(p - Vec2{0, -0.25f}, {0.38f, 0.6f}),
                        sd_circle(mirror_x(p) - Vec2{0.13f, 0.52f}, 0.15f), 0.08f);
  };
  const auto feet_beak = [](Vec2 p) {
    static constexpr std::array<Vec2, 3> kBeak{Vec2{-0.1f, 0.44f}, Vec2{0.1f, 0.44f},
                                               Vec2{0.0f, 0.28f}};
    return std::min(sd_ellipse(mirror_x(p) - Vec2{0.22f, -0.93f}, {0.2f, 0.08f}),
                    sd_polygon(p, kBeak) - 0.02f);
  };
  const auto eyes = [](Vec2 p) { return sd_circle(mirror_x(p) - Vec2{0.13f, 0.56f}, 0.05f); };
  return {"penguin",
          {{feet_beak, hex(0xF5A21F)},
           {body, hex(0x2E3445)},
           {belly, hex(0xF4F6FA)},
           {eyes, hex(0x111111)}}};
}

Motif mitten() {
  // Hand, cuff and stripe all measure in this tilted frame, so one angle turns the whole mitten.
  // The lambdas capture it by copy and outlive this function's locals.
  const auto frame = [](Vec2 p) { return rotate(p, 0.18f); };
  const auto hand = [frame](Vec2 p) {
    const Vec2 q = frame(p);
    const float palm = sd_round_box(q - Vec2{0.16f, 0.2f}, {0.42f, 0.62f}, 0.4f);
    const float thumb =
        sd_uneven_capsule(rotate(q - Vec2{-0.22f, -0.2f}, -0.9f), 0.2f, 0.16f, 0.45f);
    return smooth_union(palm, thumb, 0.08f);
  };
  const auto cuff = [frame](Vec2 p) {
    return sd_round_box(frame(p) - Vec2{0.12f, -0.55f}, {0.5f, 0.2f}, 0.1f);
  };
  const auto stripe = [frame, hand](Vec2 p) {
    return meet(std::abs(frame(p).y - 0.3f) - 0.08f, hand(p) + 0.04f);
  };
  return {"mitten", {{hand, hex(0xD8399B)}, {stripe, hex(0xF7C5E2)}, {cuff, hex(0xF4F4F4)}}};
}

Motif mountain() {
  static constexpr std::array<Vec2, 5> kPeaks{Vec2{-0.9f, -0.58f}, Vec2{-0.3f, 0.78f},
                                              Vec2{0.08f, 0.1f}, Vec2{0.45f, 0.45f},
                                              Vec2{0.9f, -0.58f}};
  const auto rock = [](Vec2 p) { return sd_polygon(p, kPeaks) - 0.02f; };
  const auto caps = [rock](Vec2 p) {
    const float line = 0.32f + 0.06f * std::sin(p.x * 22.0f);
    const float line2 = 0.2f + 0.05f * std::sin(p.x * 22.0f);
    // Each peak has its own snow line, and 1.0 reads as outside on the other peak's side of x =
    // 0.1. The valley at y = 0.1 is lower than either line's lowest point, 0.26 and 0.15, so bare
    // rock parts the caps.
    return meet(rock(p) + 0.02f,
                std::min(p.x < 0.1f ? line - p.y : 1.0f, p.x >= 0.1f ? line2 - p.y : 1.0f));
  };
  return {"mountain", {{rock, hex(0x5C6E9A)}, {caps, hex(0xFFFFFF)}}};
}

Motif ice_cube() {
  // Seen from above a corner: a hexagon split into three faces.
  const auto cube = [](Vec2 p) { return sd_hexagon({p.y, p.x}, 0.84f) - 0.06f; };
  const auto top = [](Vec2 p) {
    static constexpr std::array<Vec2, 4> kTop{Vec2{0, 0.96f}, Vec2{0.83f, 0.48f}, Vec2{0, 0},
                                              Vec2{-0.83f, 0.48f}};
    return sd_polygon(p, kTop) + 0.04f;
  };
  const auto right = [](Vec2 p) {
    static constexpr std::array<Vec2, 4> kRight{Vec2{0, 0}, Vec2{0.83f, 0.48f}, Vec2{0.83f, -0.48f},
                                                Vec2{0, -0.96f}};
    return sd_polygon(p, kRight) + 0.04f;
  };
  return {"ice cube", {{cube, hex(0x5FA8D8)}, {top, hex(0xD6F1FF)}, {right, hex(0x3D7FB5)}}};
}

Motif frost_star() {
  const auto star = [](Vec2 p) { return sd_star(p, 8, 1.02f, 0.4f) - 0.02f; };
  // Eight points are 45 degrees apart, so a turn of kPi / 8 puts these between the outer ones.
  const auto core = [](Vec2 p) { return sd_star(rotate(p, kPi / 8.0f), 8, 0.45f, 0.28f); };
  return {"frost star", {{star, hex(0x7B3FC9)}, {core, hex(0xDCCBF7)}}};
}

Motif sled() {
  constexpr float kScale = 1.12f;  // drawn small and scaled up to fill the circle
  const auto sled = [](Vec2 p) {
    p = p / kScale + Vec2{0.05f, -0.08f};
    float d = sd_round_box(p - Vec2{0.0f, 0.05f}, {0.72f, 0.1f}, 0.04f);
    for (const float x : {-0.45f, 0.4f}) d = std::min(d, stroke(p, {x, 0.05f}, {x, -0.38f}, 0.06f));
    // The arc starts straight below its centre, at (0.58, -0.45), which is where the straight
    // runner ends, so the curl continues it without a break.
    const float runner = std::min(stroke(p, {-0.78f, -0.45f}, {0.58f, -0.45f}, 0.06f),
                                  sd_arc(p - Vec2{0.58f, -0.2f}, 0.25f, -kPi / 2.0f, 1.1f, 0.06f));
    const float rope = sd_arc(p - Vec2{0.86f, 0.2f}, 0.3f, 2.0f, 3.3f, 0.035f);
    // Distances were measured in the small drawing, so they are scaled back to the plane: 0.1
    // there is 0.112 here.
    return std::min({d, runner, rope}) * kScale;
  };
  const auto slats = [](Vec2 p) {
    // The same mapping as in the sled's own lambda; the two must change together or the slats
    // slide off the deck.
    p = p / kScale + Vec2{0.05f, -0.08f};
    return stroke(p, {-0.62f, 0.05f}, {0.62f, 0.05f}, 0.025f) * kScale;
  };
  return {"sled", {{sled, hex(0xA5642E)}, {slats, hex(0xE7B77E)}}};
}

Motif paw() {
  const auto print = [](Vec2 p) {
    float d = sd_ellipse(p - Vec2{0, -0.38f}, {0.5f, 0.42f});
    for (const auto& [c, r] : {std::pair{Vec2{-0.62f, 0.12f}, 0.2f},
                               {Vec2{-0.25f, 0.46f}, 0.22f},
                               {Vec2{0.25f, 0.46f}, 0.22f},
                               {Vec2{0.62f, 0.12f}, 0.2f}}) {
      d = std::min(d, sd_circle(p - c, r));
    }
    return d;
  };
  return {"bear paw", {{print, hex(0x3B3F4C)}}};
}

}  // namespace

std::span<const Motif> ice_motifs() {
  // Built on the first call and kept for the program's life, because the span only points at the
  // vector's elements.
  static const std::vector<Motif> kMotifs{snowflake(), crystal(),    icicles(), igloo(),
                                          snowman(),   penguin(),    mitten(),  mountain(),
                                          ice_cube(),  frost_star(), sled(),    paw()};
  return kMotifs;
}

}  // namespace make_assets
