// The lava world's twelve: fire, rock and the things that live in the heat.
#include <array>
#include <cmath>

#include "motif.h"
#include "sdf.h"

namespace make_assets {
namespace {

/// A tongue of flame: round at the bottom, tapering to a point that leans by `lean`.
float tongue(Vec2 p, Vec2 base, float radius, float height, float lean) {
  // The point is moved to the base before it is turned, so the tongue pivots about its foot. The
  // top radius of 0.02 makes the tip nearly sharp.
  return sd_uneven_capsule(rotate(p - base, lean), radius, 0.02f, height);
}

Motif flame() {
  // Three tongues splayed wide enough to give the outline its prongs; a drop has none.
  const auto outer = [](Vec2 p) {
    float d = tongue(p, {0.02f, -0.52f}, 0.46f, 1.48f, 0.1f);
    d = smooth_union(d, tongue(p, {-0.3f, -0.5f}, 0.34f, 0.95f, -0.55f), 0.08f);
    return smooth_union(d, tongue(p, {0.32f, -0.55f}, 0.3f, 0.85f, 0.6f), 0.08f);
  };
  // Its lowest point is -0.66 - 0.26 = -0.92, against -0.98 for the outer flame, so a thin rim of
  // the outer colour stays below it.
  const auto inner = [](Vec2 p) { return tongue(p, {0, -0.66f}, 0.26f, 0.72f, 0.05f); };
  return {"flame", {{outer, hex(0xF0631E)}, {inner, hex(0xFFD23F)}}};
}

Motif volcano() {
  static constexpr std::array<Vec2, 6> kCone{Vec2{-0.88f, -0.62f}, Vec2{-0.28f, 0.32f},
                                             Vec2{-0.12f, 0.24f},  Vec2{0.12f, 0.24f},
                                             Vec2{0.28f, 0.32f},   Vec2{0.88f, -0.62f}};
  const auto cone = [](Vec2 p) { return sd_polygon(p, kCone) - 0.03f; };
  const auto plume = [](Vec2 p) {
    // The stem starts just above the crater floor and its thickness reaches down into the cone, so
    // plume and mountain join without a gap.
    float d = stroke(p, {0, 0.28f}, {0, 0.5f}, 0.1f);
    for (const auto& [c, r] : {std::pair{Vec2{0.0f, 0.62f}, 0.18f},
                               {Vec2{-0.24f, 0.78f}, 0.16f},
                               {Vec2{0.22f, 0.8f}, 0.17f}}) {
      d = std::min(d, sd_circle(p - c, r));
    }
    return d;
  };
  const auto flows = [cone](Vec2 p) {
    // The last two strokes share the point (0.26, -0.05), which makes one bent stream that narrows
    // from 0.06 to 0.05.
    const float d = std::min({stroke(p, {-0.14f, 0.26f}, {-0.34f, -0.15f}, 0.07f),
                              stroke(p, {0.12f, 0.26f}, {0.26f, -0.05f}, 0.06f),
                              stroke(p, {0.26f, -0.05f}, {0.18f, -0.3f}, 0.05f)});
    // Clipping to the inset cone keeps the lava off the mountain's outline.
    return meet(d, cone(p) + 0.02f);
  };
  return {"volcano", {{cone, hex(0x5B4A4A)}, {plume, hex(0xF0631E)}, {flows, hex(0xFFB02E)}}};
}

Motif ember() {
  // Glowing coals scattered apart: the only outline in the set made of separate pieces.
  static constexpr std::array<Vec2, 5> kBig{Vec2{-0.6f, -0.2f}, Vec2{-0.25f, 0.2f},
                                            Vec2{0.3f, 0.05f}, Vec2{0.2f, -0.5f},
                                            Vec2{-0.35f, -0.6f}};
  static constexpr std::array<Vec2, 4> kMiddle{Vec2{0.35f, 0.45f}, Vec2{0.7f, 0.62f},
                                               Vec2{0.78f, 0.25f}, Vec2{0.5f, 0.15f}};
  static constexpr std::array<Vec2, 3> kSmall{Vec2{-0.4f, 0.62f}, Vec2{-0.12f, 0.78f},
                                              Vec2{-0.16f, 0.48f}};
  const auto coals = [](Vec2 p) {
    return std::min({sd_polygon(p, kBig) - 0.1f, sd_polygon(p, kMiddle) - 0.07f,
                     sd_polygon(p, kSmall) - 0.05f});
  };
  const auto cores = [](Vec2 p) {
    // The insets shrink with the coals: the small triangle holds a circle of radius about 0.086 at
    // most, so the 0.06 used on the big coal would leave a speck. With the outer growth, the rims
    // come to 0.16, 0.09 and 0.06 wide.
    return std::min({sd_polygon(p, kBig) + 0.06f, sd_polygon(p, kMiddle) + 0.02f,
                     sd_polygon(p, kSmall) + 0.01f});
  };
  return {"ember", {{coals, hex(0xC62E1E)}, {cores, hex(0xFFB02E)}}};
}

Motif lava_drop() {
  const auto drop = [](Vec2 p) {
    return sd_uneven_capsule(p + Vec2{0, 0.32f}, 0.62f, 0.04f, 1.3f);
  };
  // Uses the same centre as the drop's round end, so the highlight follows its curve. Its outer
  // edge is at 0.42 + 0.06 = 0.48, inside the radius of 0.62.
  const auto shine = [](Vec2 p) { return sd_arc(p + Vec2{0, 0.32f}, 0.42f, 2.2f, 3.3f, 0.06f); };
  return {"lava drop", {{drop, hex(0xFF8A1F)}, {shine, hex(0xFFE7A0)}}};
}

Motif meteor() {
  const auto trails = [](Vec2 p) {
    static constexpr std::array<float, 2> kTaper{0.16f, 0.02f};
    float d = 1e9f;
    for (const Vec2 off : {Vec2{0, 0}, Vec2{-0.26f, 0.1f}, Vec2{0.1f, -0.26f}}) {
      // The offset shrinks to 0.6 at the far end, so the trails draw together away from the rock,
      // and all three start inside it. For (-0.26, 0.1) the trail runs from (-0.56, -0.2) to
      // (0.564, 0.78).
      const std::array<Vec2, 2> pts{Vec2{-0.3f, -0.3f} + off, Vec2{0.72f, 0.72f} + off * 0.6f};
      d = std::min(d, sd_tapered_path(p, pts, kTaper));
    }
    return d;
  };
  const auto rock = [](Vec2 p) { return sd_circle(p - Vec2{-0.42f, -0.42f}, 0.48f); };
  const auto craters = [rock](Vec2 p) {
    const float d = std::min({sd_circle(p - Vec2{-0.55f, -0.3f}, 0.11f),
                              sd_circle(p - Vec2{-0.28f, -0.58f}, 0.09f),
                              sd_circle(p - Vec2{-0.3f, -0.25f}, 0.06f)});
    return meet(d, rock(p) + 0.04f);
  };
  return {"meteor", {{trails, hex(0xFFC23A)}, {rock, hex(0x8A6A5A)}, {craters, hex(0x5A4038)}}};
}

Motif obsidian() {
  static constexpr std::array<Vec2, 4> kTall{Vec2{-0.12f, 1.0f}, Vec2{0.26f, 0.3f},
                                             Vec2{0.16f, -0.85f}, Vec2{-0.36f, -0.6f}};
  static constexpr std::array<Vec2, 4> kLeft{Vec2{-0.78f, 0.28f}, Vec2{-0.3f, -0.1f},
                                             Vec2{-0.3f, -0.85f}, Vec2{-0.72f, -0.55f}};
  static constexpr std::array<Vec2, 4> kRight{Vec2{0.76f, 0.1f}, Vec2{0.7f, -0.62f},
                                              Vec2{0.2f, -0.85f}, Vec2{0.3f, -0.2f}};
  const auto shards = [](Vec2 p) {
    return std::min({sd_polygon(p, kTall), sd_polygon(p, kLeft), sd_polygon(p, kRight)}) - 0.02f;
  };
  const auto glint = [](Vec2 p) { return stroke(p, {-0.08f, 0.72f}, {-0.16f, -0.2f}, 0.035f); };
  return {"obsidian", {{shards, hex(0x3A2F5C)}, {glint, hex(0xB9A8F0)}}};
}

Motif fire_ring() {
  const auto ring = [](Vec2 p) {
    // The absolute value turns the disc into a ring between radii 0.41 and 0.69.
    const float band = std::abs(sd_circle(p, 0.55f)) - 0.14f;
    // Flames on the outside: a star's points, clipped to leave the inner edge round.
    const float flames = meet(sd_star(p, 9, 1.0f, 0.58f) - 0.03f, -sd_circle(p, 0.5f));
    return std::min(band, flames);
  };
  const auto glow = [](Vec2 p) { return std::abs(sd_circle(p, 0.55f)) - 0.06f; };
  return {"fire ring", {{ring, hex(0xF0631E)}, {glow, hex(0xFFD23F)}}};
}

Motif spark() {
  const auto star = [](Vec2 p) { return sd_star(p, 4, 1.02f, 0.24f) - 0.02f; };
  const auto small = [](Vec2 p) { return sd_star(rotate(p, kPi / 4.0f), 4, 0.55f, 0.2f); };
  return {"spark", {{star, hex(0xFFD23F)}, {small, hex(0xFFF3B0)}}};
}

Motif dragon_eye() {
  // Swapping x and y lays the pointed shape on its side; the pupil uses it unswapped and so stands
  // across the lid.
  const auto lid = [](Vec2 p) { return sd_vesica({p.y, p.x}, 1.15f, 0.62f); };
  const auto iris = [](Vec2 p) { return sd_circle(p, 0.42f); };
  const auto pupil = [](Vec2 p) { return sd_vesica(p, 0.5f, 0.42f); };
  return {"dragon eye", {{lid, hex(0x6A1E14)}, {iris, hex(0x9BD43A)}, {pupil, hex(0x14100E)}}};
}

Motif skull_rock() {
  const auto skull = [](Vec2 p) {
    const float head = sd_circle(p - Vec2{0, 0.2f}, 0.74f);
    const float jaw = sd_round_box(p - Vec2{0, -0.55f}, {0.42f, 0.3f}, 0.12f);
    const float sockets = sd_circle(mirror_x(p) - Vec2{0.3f, 0.05f}, 0.2f);
    static constexpr std::array<Vec2, 3> kNose{Vec2{0, -0.1f}, Vec2{0.09f, -0.3f},
                                               Vec2{-0.09f, -0.3f}};
    const float nose = sd_polygon(p, kNose);
    const float teeth = std::min(sd_round_box(p - Vec2{-0.14f, -0.7f}, {0.03f, 0.14f}, 0.02f),
                                 sd_round_box(p - Vec2{0.14f, -0.7f}, {0.03f, 0.14f}, 0.02f));
    // Head and jaw are blended before anything is removed, so the cuts keep crisp edges instead of
    // being softened by the blend.
    return cut(cut(cut(smooth_union(head, jaw, 0.12f), sockets), nose), teeth);
  };
  return {"skull rock", {{skull, hex(0xC9B8A6)}}};
}

Motif smoke() {
  const auto puffs = [](Vec2 p) {
    float d = 1e9f;
    for (const auto& [c, r] : {std::pair{Vec2{-0.45f, -0.35f}, 0.4f},
                               {Vec2{0.25f, -0.45f}, 0.45f},
                               {Vec2{-0.1f, 0.2f}, 0.42f},
                               {Vec2{0.45f, 0.25f}, 0.3f},
                               {Vec2{0.05f, 0.72f}, 0.26f}}) {
      // The huge starting distance stands for no shape yet, so the first puff replaces it; later
      // puffs melt into those before them, which softens the creases.
      d = smooth_union(d, sd_circle(p - c, r), 0.06f);
    }
    return d;
  };
  const auto swirl = [](Vec2 p) { return sd_arc(p - Vec2{-0.1f, -0.2f}, 0.3f, 0.3f, 2.6f, 0.05f); };
  return {"smoke", {{puffs, hex(0x8D8A94)}, {swirl, hex(0xC7C4CC)}}};
}

Motif magma_crack() {
  const auto slab = [](Vec2 p) { return sd_round_box(rotate(p, 0.12f), {0.74f, 0.62f}, 0.14f); };
  const auto crack = [slab](Vec2 p) {
    static constexpr std::array<Vec2, 6> kZig{Vec2{-0.9f, 0.3f},   Vec2{-0.4f, 0.05f},
                                              Vec2{-0.15f, 0.35f}, Vec2{0.2f, -0.1f},
                                              Vec2{0.4f, 0.15f},   Vec2{0.9f, -0.3f}};
    static constexpr std::array<float, 6> kWidth{0.05f, 0.1f, 0.08f, 0.11f, 0.08f, 0.05f};
    // The zigzag has one width per point and is widest at the fourth, (0.2, -0.1), where the side
    // crack branches off.
    const float d =
        std::min(sd_tapered_path(p, kZig, kWidth), stroke(p, {0.2f, -0.1f}, {0.05f, -0.7f}, 0.05f));
    // The zigzag's ends pass the slab's sides, and this clip stops them 0.06 short of the edge so
    // the slab keeps an unbroken dark outline.
    return meet(d, slab(p) + 0.06f);
  };
  return {"magma crack", {{slab, hex(0x4A3B3A)}, {crack, hex(0xFF9A1F)}}};
}

}  // namespace

std::span<const Motif> lava_motifs() {
  // Static because the returned span refers to these elements and does not own them; a plain local
  // would leave it dangling.
  static const std::vector<Motif> kMotifs{flame(),      volcano(),    ember(),     lava_drop(),
                                          meteor(),     obsidian(),   fire_ring(), spark(),
                                          dragon_eye(), skull_rock(), smoke(),     magma_crack()};
  return kMotifs;
}

}  // namespace make_assets
