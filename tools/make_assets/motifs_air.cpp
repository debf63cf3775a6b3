// The air world's twelve: what flies, floats and blows across the sky.
#include <array>
#include <cmath>

#include "motif.h"
#include "sdf.h"

namespace make_assets {
namespace {

// Both parts go through the same rotation, so the quill stays aligned with the vane when the tilt
// changes. Only the vane is also shifted up by 0.12.
Motif feather() {
  const auto frame = [](Vec2 p) { return rotate(p, 0.6f); };
  const auto vane = [frame](Vec2 p) {
    const Vec2 q = frame(p) - Vec2{0, 0.12f};
    // Two notches in the vane's edge, as a real feather splits.
    const float notch = std::min(stroke(q, {0.45f, -0.1f}, {0.16f, 0.04f}, 0.035f),
                                 stroke(q, {-0.45f, 0.28f}, {-0.16f, 0.4f}, 0.035f));
    // The notches are cut from the blade before the stub is joined on, so they cannot bite into
    // the stub. In the unshifted frame the stub runs from -0.64 down to -0.90, which lets the
    // quill's lower end at -0.65 meet it.
    return std::min(cut(sd_vesica(q, 1.16f, 0.72f), notch),
                    stroke(q, {0, -0.76f}, {0, -1.02f}, 0.05f));
  };
  const auto quill = [frame](Vec2 p) { return stroke(frame(p), {0, -0.65f}, {0, 0.85f}, 0.035f); };
  return {"feather", {{vane, hex(0x12A89C)}, {quill, hex(0xE8FFFB)}}};
}

Motif cloud() {
  const auto puffs = [](Vec2 p) {
    // The base is the lowest edge: no puff reaches below -0.39 (centre -0.05, radius 0.34), so the
    // underside stays flat while the puffs shape the top.
    float d = sd_round_box(p - Vec2{0, -0.32f}, {0.85f, 0.24f}, 0.24f);
    for (const auto& [c, r] : {std::pair{Vec2{-0.42f, -0.05f}, 0.34f},
                               {Vec2{0.1f, 0.18f}, 0.46f},
                               {Vec2{0.55f, -0.08f}, 0.3f}}) {
      d = smooth_union(d, sd_circle(p - c, r), 0.05f);
    }
    return d;
  };
  return {"cloud", {{puffs, hex(0xDCE6F4)}}};
}

// The tail comes first so that the sail covers its upper end. That also makes the tail the part
// painted in the body style; sail and spars get the detail style.
Motif kite() {
  static constexpr std::array<Vec2, 4> kSail{Vec2{0.2f, 1.0f}, Vec2{0.72f, 0.45f},
                                             Vec2{0.08f, -0.2f}, Vec2{-0.35f, 0.55f}};
  const auto sail = [](Vec2 p) { return sd_polygon(p, kSail) - 0.02f; };
  const auto tail = [](Vec2 p) {
    // Built on the first call and then shared. Initialising a function static is thread-safe in
    // C++, so paint jobs on different threads may get here together.
    static const std::vector<Vec2> kTail = [] {
      std::vector<Vec2> out;
      for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        // Starts at (0.08, -0.2), the sail's lowest corner, and swings sideways with the sine
        // while dropping to y = -0.9. Moving that corner means moving this start too.
        out.push_back({0.08f - 0.7f * t + 0.12f * std::sin(t * 9.0f), -0.2f - 0.7f * t});
      }
      return out;
    }();
    // One width per path point: the loop above runs to 16 inclusive, which makes 17 points.
    static const std::vector<float> kWidth(17, 0.03f);
    float d = sd_tapered_path(p, kTail, kWidth);
    // Bows sit on points of the tail itself, so they follow its curve; the indices must stay below
    // 17.
    for (const int i : {5, 10, 15}) {
      const Vec2 c = kTail[static_cast<std::size_t>(i)];
      d = std::min(d, sd_vesica(rotate(p - c, 1.3f), 0.14f, 0.08f));
    }
    return d;
  };
  const auto spars = [sail](Vec2 p) {
    // The spars join opposite corners of the sail. Adding 0.02 undoes the sail's own growth, so
    // they are clipped to the bare polygon and leave a rim of sail colour.
    return meet(std::min(stroke(p, {0.2f, 1.0f}, {0.08f, -0.2f}, 0.03f),
                         stroke(p, {0.72f, 0.45f}, {-0.35f, 0.55f}, 0.03f)),
                sail(p) + 0.02f);
  };
  return {"kite", {{tail, hex(0xE0312F)}, {sail, hex(0xF6C61E)}, {spars, hex(0x8D5A30)}}};
}

Motif bird() {
  // A gliding gull: two wings swept into an M, seen from below.
  static const std::vector<Vec2> kWing = [] {
    std::vector<Vec2> out;
    for (int i = 0; i <= 12; ++i) {
      const float t = static_cast<float>(i) / 12.0f;
      // Right wing only, from (0.06, -0.2) at the body through about (0.51, 0.23) at the bend to
      // about (0.96, -0.19) at the tip. Keep x positive, since the shape is looked up through
      // mirror_x.
      out.push_back({0.06f + 0.9f * t, -0.2f + 0.6f * std::sin(t * 2.6f) - 0.3f * t});
    }
    return out;
  }();
  // Must have as many entries as kWing, 13; they taper from 0.2 at the body to 0.04 at the tip.
  static const std::vector<float> kWidth = [] {
    std::vector<float> out;
    for (int i = 0; i <= 12; ++i)
      out.push_back(0.2f * (1.0f - 0.8f * static_cast<float>(i) / 12.0f));
    return out;
  }();
  const auto wings = [](Vec2 p) {
    return smooth_union(sd_tapered_path(mirror_x(p), kWing, kWidth),
                        sd_ellipse(p - Vec2{0, -0.25f}, {0.2f, 0.3f}), 0.08f);
  };
  return {"bird", {{wings, hex(0x3B3F4C)}}};
}

Motif balloon() {
  const auto envelope = [](Vec2 p) {
    // Flipping y puts the wide end, radius 0.6, at y = 0.32 and the narrow end 0.52 below it, so
    // the envelope ends at -0.2 - 0.18 = -0.38.
    return sd_uneven_capsule({p.x, 0.32f - p.y}, 0.6f, 0.18f, 0.52f);
  };
  const auto basket = [](Vec2 p) {
    const float box = sd_round_box(p - Vec2{0, -0.8f}, {0.17f, 0.13f}, 0.03f);
    const Vec2 m = mirror_x(p);
    // One rope is drawn and mirrored. Its top at -0.32 lies under the envelope, which is painted
    // later and hides the end.
    return std::min(box, stroke(m, {0.15f, -0.67f}, {0.18f, -0.32f}, 0.02f));
  };
  const auto stripes = [envelope](Vec2 p) {
    const Vec2 q = p - Vec2{0, 0.32f};
    // Gores: bands that narrow towards the bottom, like a real envelope's panels.
    const float squeeze = 0.6f / std::max(0.2f, 0.6f + 0.42f * std::min(q.y, 0.0f) / 0.9f);
    // Scaling x up makes the band thinner: at or above the widest point the factor is 1 and the
    // half-width 0.14; at q.y = -0.9 it is 0.6 / 0.2 = 3, so about 0.047. The floor of 0.2 keeps
    // the divisor from reaching zero further down.
    const float x = q.x * squeeze;
    return meet(std::abs(x) - 0.14f, envelope(p) + 0.03f);
  };
  return {"balloon",
          {{basket, hex(0x8D5A30)}, {envelope, hex(0xE0312F)}, {stripes, hex(0xF6C61E)}}};
}

Motif paper_plane() {
  static constexpr std::array<Vec2, 4> kPlane{Vec2{0.95f, 0.5f}, Vec2{-0.9f, 0.1f},
                                              Vec2{-0.3f, -0.12f}, Vec2{-0.5f, -0.7f}};
  const auto plane = [](Vec2 p) { return sd_polygon(p, kPlane) - 0.02f; };
  // These are three of kPlane's corners, to be moved together with them. The plane is grown by
  // 0.02 and the fold shrunk by 0.03, which leaves a 0.05 rim along their shared edge.
  static constexpr std::array<Vec2, 3> kFold{Vec2{0.95f, 0.5f}, Vec2{-0.3f, -0.12f},
                                             Vec2{-0.5f, -0.7f}};
  const auto fold = [](Vec2 p) { return sd_polygon(p, kFold) + 0.03f; };
  return {"paper plane", {{plane, hex(0xEEF3FB)}, {fold, hex(0xA9BEDC)}}};
}

Motif pinwheel() {
  const auto blades = [](Vec2 p) {
    const Vec2 c{0, 0.25f};
    float d = stroke(p, {0, 0.25f}, {0, -1.0f}, 0.05f);
    for (int i = 0; i < 4; ++i) {
      // Turning the point by quarter turns about the hub lets one lopsided triangle serve as all
      // four blades.
      const Vec2 q = rotate(p - c, -static_cast<float>(i) * kPi / 2.0f);
      const std::array<Vec2, 3> blade{Vec2{0, 0}, Vec2{0, 0.7f}, Vec2{0.45f, 0.25f}};
      d = std::min(d, sd_polygon(q, blade) - 0.03f);
    }
    return d;
  };
  const auto hub = [](Vec2 p) { return sd_circle(p - Vec2{0, 0.25f}, 0.09f); };
  return {"pinwheel", {{blades, hex(0x7B3FC9)}, {hub, hex(0xF6C61E)}}};
}

Motif tornado() {
  const auto funnel = [](Vec2 p) {
    float d = 1e9f;
    for (int i = 0; i < 6; ++i) {
      // Dividing by 5, not 6, makes the last bar reach t = 1: centres fall from y = 0.72 to -0.74
      // while the half-width shrinks from 0.74 to 0.18.
      const float t = static_cast<float>(i) / 5.0f;
      const float y = 0.72f - 1.46f * t;
      const float x = 0.12f * std::sin(t * 4.0f);
      const float w = 0.74f - 0.56f * t;
      d = std::min(d, sd_round_box(p - Vec2{x, y}, {w, 0.085f}, 0.085f));
    }
    return d;
  };
  return {"tornado", {{funnel, hex(0x8A93A6)}}};
}

Motif sun() {
  const auto rays = [](Vec2 p) {
    // The circle is slightly larger than the star's 0.62 inner radius and fills the bottoms of the
    // gaps between rays. The 0.5 disc on top leaves a ring of ray colour.
    return std::min(sd_star(p, 12, 1.0f, 0.62f) - 0.02f, sd_circle(p, 0.64f));
  };
  const auto disc = [](Vec2 p) { return sd_circle(p, 0.5f); };
  return {"sun", {{rays, hex(0xF5891F)}, {disc, hex(0xF6C61E)}}};
}

Motif moon() {
  const auto crescent = [](Vec2 p) {
    return sd_moon(rotate(p - Vec2{-0.12f, 0.0f}, kPi + 0.4f), 0.42f, 0.9f, 0.72f);
  };
  const auto star = [](Vec2 p) { return sd_star(p - Vec2{0.5f, 0.42f}, 4, 0.26f, 0.08f); };
  // The star is part of the body as well, so it first gets the body's bevel and is then painted
  // over in yellow on the same outline.
  const auto body = [crescent, star](Vec2 p) { return std::min(crescent(p), star(p)); };
  return {"moon", {{body, hex(0x2B4FD2)}, {star, hex(0xF6C61E)}}};
}

Motif wind() {
  // Three gusts, each ending in a curl.
  const auto gusts = [](Vec2 p) {
    float d = 1e9f;
    for (const auto& [y, x0, x1, r] : {std::array{0.45f, -0.9f, 0.35f, 0.22f},
                                       {0.0f, -0.9f, 0.6f, 0.2f},
                                       {-0.45f, -0.7f, 0.15f, 0.18f}}) {
      d = std::min(d, stroke(p, {x0, y}, {x1, y}, 0.07f));
      // The arc's centre lies r above the stroke's end, so its start at -pi/2 is exactly that end
      // and the line runs on into the curl. The top gust ends at (0.35, 0.45), curls round (0.35,
      // 0.67) for three quarters of a turn and stops at (0.13, 0.67).
      d = std::min(d, sd_arc(p - Vec2{x1, y + r}, r, -kPi / 2.0f, kPi, 0.07f));
    }
    return d;
  };
  return {"wind", {{gusts, hex(0x33A8EE)}}};
}

Motif umbrella() {
  const auto canopy = [](Vec2 p) {
    const float dome = meet(sd_circle(p - Vec2{0, 0.02f}, 0.92f), 0.02f - p.y);
    // The scalloped hem: bites between the ribs.
    float bites = 1e9f;
    // With radius 0.3 the bites span -0.91 to -0.31, -0.3 to 0.3 and 0.31 to 0.91, leaving narrow
    // points between them.
    for (const float x : {-0.61f, 0.0f, 0.61f})
      bites = std::min(bites, sd_circle(p - Vec2{x, -0.02f}, 0.3f));
    const float shaft = stroke(p, {0, 0.0f}, {0, -0.72f}, 0.045f);
    // The lower half of a circle whose right end, (-0.16 + 0.16, -0.72), is the foot of the shaft.
    const float hook = sd_arc(p - Vec2{-0.16f, -0.72f}, 0.16f, -kPi, 0.0f, 0.045f);
    const float tip = stroke(p, {0, 0.9f}, {0, 1.02f}, 0.04f);
    // Only the dome is cut; applied to the whole union, the middle bite would also remove the top
    // of the shaft.
    return std::min({cut(dome, bites), shaft, hook, tip});
  };
  const auto panels = [canopy](Vec2 p) {
    // The arguments are swapped on purpose: the angle is 0 straight up and grows to either side,
    // so abs(angle) treats both halves alike.
    const float angle = std::atan2(p.x, p.y - 0.02f);
    // Multiplying the angle by the radius turns it into a length, which keeps each band about 0.14
    // either side of its rib at 0.55 rad instead of fanning out. The other terms hold the bands
    // 0.03 inside the rim and above y = 0.12.
    return meet(meet(std::abs(std::abs(angle) - 0.55f) * length(p) - 0.14f, canopy(p) + 0.03f),
                0.12f - p.y);
  };
  return {"umbrella", {{canopy, hex(0xD8399B)}, {panels, hex(0xF7C5E2)}}};
}

}  // namespace

// The order here is the face order, so inserting or swapping entries changes which card shows
// which motif. The static vector keeps the returned span valid after the call.
std::span<const Motif> air_motifs() {
  static const std::vector<Motif> kMotifs{feather(), cloud(),       kite(),     bird(),
                                          balloon(), paper_plane(), pinwheel(), tornado(),
                                          sun(),     moon(),        wind(),     umbrella()};
  return kMotifs;
}

}  // namespace make_assets
