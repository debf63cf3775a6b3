// The forest's twelve: things found on a woodland walk, each with its own outline.
#include <array>
#include <cmath>

#include "motif.h"
#include "sdf.h"

namespace make_assets {
namespace {

// The tilt and shift live in one shared frame, so body and veins cannot drift apart.
Motif leaf() {
  // Tilted so that it never reads as the upright oval of the pine cone.
  const auto frame = [](Vec2 p) { return rotate(p - Vec2{0.05f, 0.08f}, 0.62f); };
  const auto body = [frame](Vec2 p) {
    const Vec2 q = frame(p);
    return std::min(sd_vesica(q, 0.95f, 0.44f), stroke(q, {0, -0.7f}, {0, -1.02f}, 0.06f));
  };
  const auto veins = [frame](Vec2 p) {
    // Mirrored after the rotation, so the side veins reflect across the leaf's own midrib rather
    // than the card's vertical axis.
    const Vec2 q = mirror_x(frame(p));
    float d = stroke(q, {0, -0.72f}, {0, 0.6f}, 0.035f);
    for (const float y : {-0.35f, 0.0f, 0.32f}) {
      d = std::min(d, stroke(q, {0, y}, {0.26f, y + 0.24f}, 0.025f));
    }
    return d;
  };
  return {"leaf", {{body, hex(0x3E9B3A)}, {veins, hex(0x1F5E24)}}};
}

Motif acorn() {
  const auto nut = [](Vec2 p) {
    // The flipped y puts the wide end, radius 0.5, at y = -0.08 and the narrow end 0.64 lower, so
    // the point of the nut is at -0.72 - 0.07 = -0.79.
    return sd_uneven_capsule({p.x, -(p.y + 0.08f)}, 0.5f, 0.07f, 0.64f);
  };
  const auto cap = [](Vec2 p) {
    // An ellipse keeping only what lies above y = 0.06. It is 0.66 wide to each side against the
    // nut's 0.5, which gives the overhang, and its top at 0.54 covers the foot of the stalk at
    // 0.48.
    const float dome = meet(sd_ellipse(p - Vec2{0, 0.12f}, {0.66f, 0.42f}), 0.06f - p.y);
    return std::min(dome, stroke(p, {0, 0.48f}, {0.14f, 0.84f}, 0.075f));
  };
  return {"acorn", {{nut, hex(0xD29548)}, {cap, hex(0x6E4526)}}};
}

Motif mushroom() {
  const auto stem = [](Vec2 p) {
    // Not flipped, so the thicker end is at the bottom. The upper end reaches -0.08 + 0.22 = 0.14,
    // above the cap's flat edge at 0.02; the cap is painted later and hides the join.
    return sd_uneven_capsule(p - Vec2{0, -0.78f}, 0.3f, 0.22f, 0.7f);
  };
  const auto cap = [](Vec2 p) {
    return meet(sd_ellipse(p - Vec2{0, 0.02f}, {0.98f, 0.8f}), 0.02f - p.y);
  };
  const auto spots = [cap](Vec2 p) {
    float d = 1e9f;
    for (const auto& [c, r] : {std::pair{Vec2{-0.5f, 0.3f}, 0.14f},
                               {Vec2{0.08f, 0.55f}, 0.13f},
                               {Vec2{0.52f, 0.26f}, 0.13f},
                               {Vec2{-0.08f, 0.2f}, 0.09f}}) {
      d = std::min(d, sd_circle(p - c, r));
    }
    // Clipped to the cap shrunk by 0.06, so a spot near the edge is trimmed and leaves a red rim.
    return meet(d, cap(p) + 0.06f);
  };
  return {"mushroom", {{stem, hex(0xF1E6C8)}, {cap, hex(0xD7342B)}, {spots, hex(0xFFF7E6)}}};
}

Motif pine_tree() {
  static constexpr std::array<Vec2, 3> kTop{Vec2{0, 1.02f}, Vec2{0.44f, 0.34f},
                                            Vec2{-0.44f, 0.34f}};
  static constexpr std::array<Vec2, 3> kMiddle{Vec2{0, 0.66f}, Vec2{0.64f, -0.14f},
                                               Vec2{-0.64f, -0.14f}};
  static constexpr std::array<Vec2, 3> kBottom{Vec2{0, 0.26f}, Vec2{0.84f, -0.62f},
                                               Vec2{-0.84f, -0.62f}};
  const auto trunk = [](Vec2 p) {
    return sd_round_box(p - Vec2{0, -0.78f}, {0.15f, 0.24f}, 0.04f);
  };
  const auto crown = [](Vec2 p) {
    // Each tier's apex lies above the base of the tier over it (0.66 against 0.34), so the three
    // merge into one crown. Growing the union by 0.04 rounds the outer corners. The trunk runs up
    // past the lowest base at -0.62, and the crown covers its top.
    return std::min({sd_polygon(p, kTop), sd_polygon(p, kMiddle), sd_polygon(p, kBottom)}) - 0.04f;
  };
  return {"pine tree", {{trunk, hex(0x7A4B2A)}, {crown, hex(0x1F6B3A)}}};
}

Motif fern() {
  // Leaflets shrink towards the tip, alternating a little, along a gently bent stalk.
  struct Leaflet {
    Vec2 from;
    Vec2 to;
  };
  // Computed once, because the distance function runs for many points and walks the whole list
  // each time.
  static const std::vector<Leaflet> kLeaflets = [] {
    std::vector<Leaflet> out;
    for (int i = 0; i < 7; ++i) {
      // Divided by 7, so t stops at 6/7: the last pair still has a length of about 0.24 at y of
      // about 0.67, leaving the tip of the stalk bare.
      const float t = static_cast<float>(i) / 7.0f;
      const float y = -0.62f + 1.5f * t;
      const Vec2 at{0.12f * std::sin(t * 2.2f), y};
      const float len = 0.62f * (1.0f - 0.72f * t);
      // For i = 0 the length is 0.62, so this one runs from (0, -0.62) to about (-0.62, -0.28).
      // Its partner on the right starts 0.06 higher and rises a little more steeply, which gives
      // the alternation.
      out.push_back({at, at + Vec2{-len, len * 0.55f}});
      out.push_back({at + Vec2{0, 0.06f}, at + Vec2{len, len * 0.62f + 0.06f}});
    }
    return out;
  }();
  const auto frond = [](Vec2 p) {
    static constexpr std::array<Vec2, 4> kStalk{Vec2{-0.1f, -1.0f}, Vec2{0.0f, -0.4f},
                                                Vec2{0.12f, 0.3f}, Vec2{0.04f, 1.0f}};
    // One entry per stalk point; change the two arrays together.
    static constexpr std::array<float, 4> kWidth{0.07f, 0.06f, 0.05f, 0.05f};
    float d = sd_tapered_path(p, kStalk, kWidth);
    for (const Leaflet& l : kLeaflets) {
      const std::array<Vec2, 2> pts{l.from, l.to};
      static constexpr std::array<float, 2> kLeafletWidth{0.1f, 0.035f};
      d = std::min(d, sd_tapered_path(p, pts, kLeafletWidth));
    }
    return d;
  };
  return {"fern", {{frond, hex(0x8CC83C)}}};
}

Motif pine_cone() {
  // An egg narrowing downwards, its rim notched by the scale tips, the scales a lattice.
  const auto egg = [](Vec2 p) { return sd_uneven_capsule({p.x, 0.3f - p.y}, 0.58f, 0.16f, 0.9f); };
  const auto body = [egg](Vec2 p) {
    // Adding a cosine of the angle pushes the rim in and out by 0.035, fourteen times round. The
    // factor must be a whole number, or the rim would show a step where atan2 jumps from pi to
    // -pi.
    const float notches = 0.035f * std::cos(std::atan2(p.y - 0.1f, p.x) * 14.0f);
    return std::min(egg(p) + notches, stroke(p, {0, 0.7f}, {0.06f, 1.04f}, 0.06f));
  };
  const auto scales = [egg](Vec2 p) {
    constexpr float kStep = 0.24f;
    // u and v count steps along two slanted directions, and lines lie where either is a whole
    // number. At (0.24, 0) u is 1 and v is -1, so two lines cross there.
    const float u = (p.x + 0.75f * p.y) / kStep;
    const float v = (-p.x + 0.75f * p.y) / kStep;
    const float line = std::min(std::abs(u - std::round(u)), std::abs(v - std::round(v))) * kStep;
    return meet(line * 0.8f - 0.022f, egg(p) + 0.07f);
  };
  return {"pine cone", {{body, hex(0xB0562A)}, {scales, hex(0x5A2E14)}}};
}

Motif oak_leaf() {
  const auto frame = [](Vec2 p) { return rotate(p, -0.32f); };
  const auto body = [frame](Vec2 p) {
    const Vec2 q = frame(p);
    const Vec2 m = mirror_x(q);
    float d = sd_ellipse(q - Vec2{0, 0.06f}, {0.3f, 0.78f});
    // Lobes for one half, reflected by mirror_x. The first sits on the axis and is its own mirror
    // image, so five entries give nine lobes.
    for (const auto& [c, r] : {std::pair{Vec2{0.0f, 0.78f}, 0.2f},
                               {Vec2{0.34f, 0.52f}, 0.2f},
                               {Vec2{0.46f, 0.16f}, 0.24f},
                               {Vec2{0.42f, -0.22f}, 0.21f},
                               {Vec2{0.27f, -0.52f}, 0.16f}}) {
      // The smooth union fillets the corners where lobes meet; the stalk below is joined with a
      // plain min and keeps its crisp edge.
      d = smooth_union(d, sd_circle(m - c, r), 0.06f);
    }
    return std::min(d, stroke(q, {0, -0.6f}, {0, -1.02f}, 0.06f));
  };
  const auto rib = [frame](Vec2 p) { return stroke(frame(p), {0, -0.65f}, {0, 0.7f}, 0.035f); };
  return {"oak leaf", {{body, hex(0xE07B22)}, {rib, hex(0x8A3E0C)}}};
}

Motif blueberries() {
  // Centre and radius of each berry, used for the berries and their crowns alike, so a moved berry
  // takes its crown along.
  static constexpr std::array<std::pair<Vec2, float>, 3> kBerries{
      std::pair{Vec2{-0.36f, -0.36f}, 0.38f},
      {Vec2{0.38f, -0.42f}, 0.35f},
      {Vec2{0.02f, 0.16f}, 0.37f}};
  const auto berries = [](Vec2 p) {
    float d = 1e9f;
    for (const auto& [c, r] : kBerries) d = std::min(d, sd_circle(p - c, r));
    return d;
  };
  const auto leaf = [](Vec2 p) {
    return sd_vesica(rotate(p - Vec2{0.46f, 0.58f}, 0.9f), 0.42f, 0.26f);
  };
  const auto crowns = [](Vec2 p) {
    float d = 1e9f;
    // Each crown is offset up and to the right of its berry's centre. The offset is about 0.09 and
    // the crown's radius 0.12, so it stays well inside even the smallest berry, 0.35.
    for (const auto& [c, r] : kBerries)
      d = std::min(d, sd_star(p - c - Vec2{0.05f, 0.08f}, 5, 0.12f, 0.05f));
    return d;
  };
  return {"blueberries",
          {{leaf, hex(0x3E9B3A)}, {berries, hex(0x3F5FD0)}, {crowns, hex(0x1B2A6B)}}};
}

Motif flower() {
  const auto petals = [](Vec2 p) {
    float d = 1e9f;
    for (int i = 0; i < 5; ++i) {
      // Starting at pi / 2 points the first petal straight up; the others follow every 72 degrees.
      const float a = kPi / 2.0f + static_cast<float>(i) * 2.0f * kPi / 5.0f;
      // Neighbouring centres are about 0.63 apart, less than two radii, so the petals overlap.
      // They leave a hole of radius 0.54 - 0.36 = 0.18 in the middle, which the 0.3 heart covers.
      d = std::min(d, sd_circle(p - Vec2{0.54f * std::cos(a), 0.54f * std::sin(a)}, 0.36f));
    }
    return d;
  };
  const auto heart = [](Vec2 p) { return sd_circle(p, 0.3f); };
  return {"flower", {{petals, hex(0xE5609B)}, {heart, hex(0xF6C61E)}}};
}

Motif stump() {
  static constexpr std::array<Vec2, 8> kBark{
      Vec2{-0.6f, 0.25f}, Vec2{0.6f, 0.25f},  Vec2{0.62f, -0.45f}, Vec2{0.8f, -0.68f},
      Vec2{0.3f, -0.7f},  Vec2{0.0f, -0.82f}, Vec2{-0.3f, -0.7f},  Vec2{-0.8f, -0.68f}};
  const auto bark = [](Vec2 p) {
    // The ellipse rounds off the straight upper edge of the bark, and the cut face is then painted
    // just inside it.
    return std::min(sd_polygon(p, kBark) - 0.04f, sd_ellipse(p - Vec2{0, 0.25f}, {0.64f, 0.24f}));
  };
  const auto top = [](Vec2 p) { return sd_ellipse(p - Vec2{0, 0.27f}, {0.54f, 0.17f}); };
  const auto rings = [top](Vec2 p) {
    const Vec2 q = p - Vec2{0.03f, 0.27f};
    float d = 1e9f;
    for (const float r : {0.12f, 0.26f, 0.4f}) {
      // Taking abs of the distance turns a filled ellipse into its outline, 0.02 to either side.
      // The 0.32 flattening is close to the cut face's 0.17 / 0.54, so the rings follow its
      // perspective.
      d = std::min(d, std::abs(sd_ellipse(q, {r, r * 0.32f})) - 0.02f);
    }
    return meet(d, top(p));
  };
  // Reaches above the bark and so adds to the silhouette. It is last in the list, which puts it in
  // front of the rings.
  const auto sprout = [](Vec2 p) {
    return std::min(stroke(p, {0.3f, 0.3f}, {0.36f, 0.62f}, 0.035f),
                    sd_vesica(rotate(p - Vec2{0.52f, 0.68f}, 1.2f), 0.26f, 0.15f));
  };
  return {"stump",
          {{bark, hex(0x8A5A33)},
           {top, hex(0xE8C48A)},
           {rings, hex(0xA8743F)},
           {sprout, hex(0x5FAE3E)}}};
}

Motif owl() {
  static constexpr std::array<Vec2, 3> kTuft{Vec2{0.2f, 0.52f}, Vec2{0.58f, 0.92f},
                                             Vec2{0.6f, 0.3f}};
  const auto body = [](Vec2 p) {
    // The tuft's corners all have positive x, so one triangle looked up through mirror_x gives
    // both.
    return std::min(sd_ellipse(p - Vec2{0, -0.12f}, {0.66f, 0.84f}),
                    sd_polygon(mirror_x(p), kTuft) - 0.02f);
  };
  const auto belly = [](Vec2 p) { return sd_ellipse(p - Vec2{0, -0.42f}, {0.4f, 0.42f}); };
  const auto eyes = [](Vec2 p) { return sd_circle(mirror_x(p) - Vec2{0.27f, 0.22f}, 0.23f); };
  // Set 0.02 nearer the middle and 0.02 lower than the eyes, so both pupils look in towards the
  // beak. They must come after the eyes in the list or they would be covered.
  const auto pupils = [](Vec2 p) { return sd_circle(mirror_x(p) - Vec2{0.25f, 0.2f}, 0.1f); };
  static constexpr std::array<Vec2, 3> kBeak{Vec2{-0.09f, 0.08f}, Vec2{0.09f, 0.08f},
                                             Vec2{0.0f, -0.12f}};
  const auto beak = [](Vec2 p) { return sd_polygon(p, kBeak) - 0.02f; };
  return {"owl",
          {{body, hex(0x7D6F9A)},
           {belly, hex(0xD8CCE6)},
           {eyes, hex(0xFFF4C2)},
           {pupils, hex(0x22202A)},
           {beak, hex(0xF2A33A)}}};
}

Motif hedgehog() {
  // Spines: a zigzag along the top of the back, closed along the belly.
  static const std::vector<Vec2> kSpines = [] {
    std::vector<Vec2> out;
    constexpr int kTips = 9;
    for (int i = 0; i <= 2 * kTips; ++i) {
      // Sweeps from the right, 0.08 pi, over the back to the left, 0.98 pi, in 18 half steps.
      const float a = 0.08f * kPi + (0.9f * kPi) * static_cast<float>(i) / (2.0f * kTips);
      // Even points are valleys and odd ones tips, so the 19 points hold nine tips and both ends
      // are valleys.
      const float r = i % 2 == 0 ? 1.0f : 1.3f;
      out.push_back({0.12f + 0.7f * r * std::cos(a), -0.36f + 0.62f * r * std::sin(a)});
    }
    // The arc ends on the left, so the left belly corner has to come first; swapped, the outline
    // would cross itself.
    out.push_back({-0.5f, -0.55f});
    out.push_back({0.75f, -0.55f});
    return out;
  }();
  const auto spines = [](Vec2 p) { return sd_polygon(p, kSpines) - 0.02f; };
  // The two feet belong to this part to share the face's colour. They reach below the belly line
  // at -0.55, while the spines painted earlier lie behind their tops.
  const auto face = [](Vec2 p) {
    return std::min({sd_ellipse(rotate(p - Vec2{-0.55f, -0.3f}, 0.25f), {0.5f, 0.3f}),
                     sd_round_box(p - Vec2{-0.25f, -0.62f}, {0.08f, 0.12f}, 0.06f),
                     sd_round_box(p - Vec2{0.45f, -0.62f}, {0.08f, 0.12f}, 0.06f)});
  };
  const auto nose_eye = [](Vec2 p) {
    // The nose is the motif's far left: its centre is about 1.03 from the origin, so with its
    // radius it reaches 1.10, close to the default extent of 1.15.
    return std::min(sd_circle(p - Vec2{-0.96f, -0.37f}, 0.07f),
                    sd_circle(p - Vec2{-0.5f, -0.18f}, 0.06f));
  };
  return {"hedgehog", {{spines, hex(0x4E3A2E)}, {face, hex(0xD9A86C)}, {nose_eye, hex(0x1C1512)}}};
}

}  // namespace

// Builds the motifs on the first call. Their distance functions capture no references to locals,
// only copies of other lambdas, and the point tables they use are static, so they stay valid after
// the builder functions return.
std::span<const Motif> forest_motifs() {
  static const std::vector<Motif> kMotifs{leaf(),   acorn(),     mushroom(), pine_tree(),
                                          fern(),   pine_cone(), oak_leaf(), blueberries(),
                                          flower(), stump(),     owl(),      hedgehog()};
  return kMotifs;
}

}  // namespace make_assets
