// The water world's twelve: what swims, floats and turns in the sea.
#include <array>
#include <cmath>

#include "motif.h"
#include "sdf.h"

namespace make_assets {
namespace {

Motif fish() {
  static constexpr std::array<Vec2, 3> kTail{Vec2{0.42f, 0.0f}, Vec2{0.98f, 0.45f},
                                             Vec2{0.98f, -0.45f}};
  const auto body = [](Vec2 p) {
    // The tail's point at x = 0.42 lies inside the body, which ends at 0.46, so the two join
    // without a gap.
    return std::min(sd_ellipse(p - Vec2{-0.2f, 0}, {0.66f, 0.42f}), sd_polygon(p, kTail) - 0.04f);
  };
  const auto fin = [](Vec2 p) {
    return sd_vesica(rotate(p - Vec2{-0.15f, 0.38f}, 1.0f), 0.3f, 0.2f);
  };
  const auto eye = [](Vec2 p) { return sd_circle(p - Vec2{-0.55f, 0.08f}, 0.08f); };
  const auto gill = [](Vec2 p) { return sd_arc(p - Vec2{-0.6f, 0.0f}, 0.3f, -0.8f, 0.8f, 0.03f); };
  return {
      "fish",
      {{fin, hex(0xD9621C)}, {body, hex(0xF5891F)}, {gill, hex(0xA3460F)}, {eye, hex(0x1A1A1A)}}};
}

Motif shell() {
  // A scallop: a fan of ribs with a scalloped rim, on a small hinge.
  const auto fan = [](Vec2 p) {
    const Vec2 q = p - Vec2{0, -0.62f};
    const float angle = std::atan2(q.x, q.y);  // 0 straight up
    const float rim = 1.32f + 0.06f * std::cos(angle * 9.0f);
    // The second term is negative within 1.05 radians, about 60 degrees, of straight up.
    // Multiplying by the radius turns the angle into arc length, so it can be compared with the
    // rim distance.
    return meet(length(q) - rim, std::abs(angle) * length(q) - 1.05f * length(q) + 0.0f);
  };
  const auto hinge = [](Vec2 p) { return sd_round_box(p - Vec2{0, -0.72f}, {0.3f, 0.12f}, 0.05f); };
  const auto ribs = [fan](Vec2 p) {
    const Vec2 q = p - Vec2{0, -0.62f};
    const float angle = std::atan2(q.x, q.y);
    const float step = 0.22f;
    // Ribs sit on multiples of 0.22 radians. At 0.5 the nearest is 2 steps, or 0.44, leaving 0.06
    // radians, and the radius turns that into a length so a rib keeps the same width all the way
    // out.
    const float rib = std::abs(angle / step - std::round(angle / step)) * step * length(q);
    // Ribs would run together near the hinge, so they start 0.2 out from the pivot.
    return meet(meet(rib - 0.018f, fan(p) + 0.06f), 0.2f - length(q));
  };
  return {"shell", {{hinge, hex(0xE58FA0)}, {fan, hex(0xF4A6B4)}, {ribs, hex(0xB85A6E)}}};
}

Motif wave() {
  // A crest rising on the right, rolling over the top and curling in at its lip, on a swell.
  static const std::vector<Vec2> kCurl = [] {
    std::vector<Vec2> out;
    for (int i = 0; i <= 24; ++i) {
      const float t = static_cast<float>(i) / 24.0f;
      // The angle runs from the lower right over the top and down the left to nearly straight
      // below, at 4.7 radians.
      const float a = -0.6f + 5.3f * t;
      // The radius holds at 0.52 for the first half, then eases to 0.22, which tucks the lip
      // inside the curl.
      const float r = 0.52f - 0.3f * smoothstep(0.5f, 1.0f, t);
      out.push_back(Vec2{0.02f, 0.08f} + Vec2{r * std::cos(a), r * std::sin(a)});
    }
    return out;
  }();
  static const std::vector<float> kWidth = [] {
    std::vector<float> out;
    // Widths pair with the curl's points one to one, 25 of each, so both loops must keep the same
    // count. They taper from 0.24 to 0.05 at the lip.
    for (int i = 0; i <= 24; ++i) out.push_back(0.24f - 0.19f * static_cast<float>(i) / 24.0f);
    return out;
  }();
  const auto swell = [](Vec2 p) {
    const float top = -0.42f + 0.07f * std::sin(p.x * 5.0f);
    return meet(sd_round_box(p - Vec2{0, -0.52f}, {0.86f, 0.24f}, 0.18f), p.y - top);
  };
  const auto body = [swell](Vec2 p) {
    return smooth_union(sd_tapered_path(p, kCurl, kWidth), swell(p), 0.12f);
  };
  const auto foam = [body](Vec2 p) {
    // A band 0.09 thick along its own sine, shifted by 1.5 so it doesn't run parallel to the
    // swell's edge, and clipped 0.05 inside the body.
    return meet(std::abs(p.y + 0.56f - 0.07f * std::sin(p.x * 5.0f + 1.5f)) - 0.045f,
                body(p) + 0.05f);
  };
  return {"wave", {{body, hex(0x2B7FD2)}, {foam, hex(0xBFE6FF)}}};
}

Motif drop() {
  const auto drop = [](Vec2 p) {
    return sd_uneven_capsule(p + Vec2{0, 0.35f}, 0.6f, 0.03f, 1.32f);
  };
  const auto shine = [](Vec2 p) { return sd_arc(p + Vec2{0, 0.35f}, 0.4f, 2.1f, 3.4f, 0.07f); };
  return {"drop", {{drop, hex(0x33A8EE)}, {shine, hex(0xE8F8FF)}}};
}

Motif starfish() {
  const auto star = [](Vec2 p) { return sd_star5(rotate(p, 0.18f), 1.0f, 0.45f) - 0.1f; };
  const auto dots = [star](Vec2 p) {
    // The same turn as the star's; if they differ, the dots leave the arms.
    const Vec2 q = rotate(p, 0.18f);
    float d = 1e9f;
    for (int i = 0; i < 5; ++i) {
      // The first arm points straight up and the others follow at 72 degrees, with two dots on
      // each.
      const float a = kPi / 2.0f + static_cast<float>(i) * 2.0f * kPi / 5.0f;
      for (const float r : {0.3f, 0.55f}) {
        d = std::min(d, sd_circle(q - Vec2{r * std::cos(a), r * std::sin(a)}, 0.065f));
      }
    }
    return meet(d, star(p) + 0.05f);
  };
  return {"starfish", {{star, hex(0xE0312F)}, {dots, hex(0xFFC7A8)}}};
}

Motif anchor() {
  const auto anchor = [](Vec2 p) {
    const Vec2 m = mirror_x(p);
    const float ring = std::abs(sd_circle(p - Vec2{0, 0.78f}, 0.16f)) - 0.06f;
    const float shank = sd_round_box(p - Vec2{0, -0.05f}, {0.08f, 0.72f}, 0.04f);
    const float stock = sd_round_box(p - Vec2{0, 0.42f}, {0.42f, 0.07f}, 0.05f);
    // The arc covers the lower half less 0.45 radians at either end. It ends near (0.63, -0.40),
    // inside the fluke, and its lowest part crosses the shank's foot, so the pieces hold together.
    const float arm = sd_arc(p - Vec2{0, -0.1f}, 0.7f, -kPi + 0.45f, -0.45f, 0.08f);
    static constexpr std::array<Vec2, 3> kFluke{Vec2{0.5f, -0.35f}, Vec2{0.86f, -0.2f},
                                                Vec2{0.72f, -0.52f}};
    const float fluke = sd_polygon(m, kFluke) - 0.03f;
    return std::min({ring, shank, stock, arm, fluke});
  };
  return {"anchor", {{anchor, hex(0x3B3F6C)}}};
}

Motif bubbles() {
  static constexpr std::array<std::pair<Vec2, float>, 4> kBubbles{
      std::pair{Vec2{-0.32f, -0.35f}, 0.5f},
      {Vec2{0.5f, 0.1f}, 0.34f},
      {Vec2{-0.1f, 0.55f}, 0.26f},
      {Vec2{0.55f, -0.6f}, 0.16f}};
  const auto rings = [](Vec2 p) {
    float d = 1e9f;
    for (const auto& [c, r] : kBubbles) d = std::min(d, std::abs(sd_circle(p - c, r)) - 0.07f);
    return d;
  };
  const auto glints = [](Vec2 p) {
    float d = 1e9f;
    for (const auto& [c, r] : kBubbles) {
      // Offset and size scale with the bubble, and the extra 0.02 keeps the smallest glint
      // visible: for r = 0.16 its radius is 0.039 rather than 0.019.
      d = std::min(d, sd_circle(p - c - Vec2{-0.45f * r, 0.45f * r}, 0.12f * r + 0.02f));
    }
    return d;
  };
  return {"bubbles", {{rings, hex(0x12A89C)}, {glints, hex(0xE8FFFB)}}};
}

Motif seahorse() {
  // One thick stroke from the crown down the belly into a curled tail, plus a snout.
  static const std::vector<Vec2> kSpine = [] {
    std::vector<Vec2> out{
        {0.02f, 0.82f}, {0.3f, 0.55f}, {0.32f, 0.2f}, {0.18f, -0.15f}, {0.15f, -0.45f}};
    for (int i = 0; i <= 8; ++i) {
      const float a = static_cast<float>(i) / 8.0f * 1.6f * kPi;
      const float r = 0.3f * (1.0f - 0.55f * static_cast<float>(i) / 8.0f);
      // The tail starts at (0.15, -0.5), just under the last body point. The negated sine sends it
      // downwards first, and the shrinking radius, 0.3 to 0.135, winds it inwards.
      out.push_back(Vec2{-0.15f, -0.5f} + Vec2{r * std::cos(a), -r * std::sin(a)});
    }
    return out;
  }();
  static const std::vector<float> kWidth = [] {
    std::vector<float> out{0.2f, 0.26f, 0.3f, 0.28f, 0.2f};
    // Nine tail widths follow five body widths, matching the 14 points of the spine; a point added
    // there needs a width here.
    for (int i = 0; i <= 8; ++i) out.push_back(0.14f - 0.1f * static_cast<float>(i) / 8.0f);
    return out;
  }();
  const auto body = [](Vec2 p) {
    const float snout = stroke(p, {-0.05f, 0.68f}, {-0.55f, 0.5f}, 0.09f);
    const float fin = sd_vesica(rotate(p - Vec2{0.55f, 0.1f}, 0.5f), 0.3f, 0.18f);
    return std::min({sd_tapered_path(p, kSpine, kWidth), snout, fin});
  };
  const auto eye = [](Vec2 p) { return sd_circle(p - Vec2{0.05f, 0.66f}, 0.07f); };
  return {"seahorse", {{body, hex(0xF6C61E)}, {eye, hex(0x1A1A1A)}}};
}

Motif jellyfish() {
  const auto bell = [](Vec2 p) {
    // Keeps the half of the ellipse above y = 0.12, which gives the bell a flat underside.
    return meet(sd_ellipse(p - Vec2{0, 0.12f}, {0.76f, 0.72f}), -(p.y - 0.12f) - 0.0f + 0.0f);
  };
  const auto tentacles = [](Vec2 p) {
    float d = 1e9f;
    for (const float x : {-0.5f, -0.17f, 0.17f, 0.5f}) {
      const float wiggle = 0.1f * std::sin((p.y - x) * 7.0f);
      // Shifting the sample point sideways bends a straight stroke into a wave. The phase includes
      // x, so the four tentacles are out of step, and their tops at 0.15 reach into the bell.
      const float t = stroke(Vec2{p.x - wiggle, p.y}, {x, 0.15f}, {x, -0.86f}, 0.06f);
      d = std::min(d, t);
    }
    return d;
  };
  const auto body = [bell, tentacles](Vec2 p) { return std::min(bell(p), tentacles(p)); };
  const auto spots = [bell](Vec2 p) {
    const float d =
        std::min({sd_circle(p - Vec2{-0.3f, 0.45f}, 0.1f), sd_circle(p - Vec2{0.2f, 0.55f}, 0.08f),
                  sd_circle(p - Vec2{0.38f, 0.3f}, 0.07f)});
    return meet(d, bell(p) + 0.04f);
  };
  return {"jellyfish", {{body, hex(0xB05CD6)}, {spots, hex(0xEBC9FA)}}};
}

Motif boat() {
  static constexpr std::array<Vec2, 4> kHull{Vec2{-0.95f, -0.3f}, Vec2{0.95f, -0.3f},
                                             Vec2{0.62f, -0.75f}, Vec2{-0.62f, -0.75f}};
  static constexpr std::array<Vec2, 3> kSail{Vec2{0.02f, 0.95f}, Vec2{0.02f, -0.18f},
                                             Vec2{0.72f, -0.18f}};
  static constexpr std::array<Vec2, 3> kJib{Vec2{-0.1f, 0.78f}, Vec2{-0.1f, -0.18f},
                                            Vec2{-0.62f, -0.18f}};
  const auto hull = [](Vec2 p) { return sd_polygon(p, kHull) - 0.03f; };
  const auto sails = [](Vec2 p) {
    // The mast covers x from -0.08 to 0, and the grown edges of jib and sail meet it exactly
    // there.
    return std::min({sd_polygon(p, kSail) - 0.02f, sd_polygon(p, kJib) - 0.02f,
                     stroke(p, {-0.04f, -0.3f}, {-0.04f, 0.98f}, 0.04f)});
  };
  return {"boat", {{sails, hex(0xF4F1E8)}, {hull, hex(0xC8372D)}}};
}

Motif crab() {
  const auto body = [](Vec2 p) {
    const Vec2 m = mirror_x(p);
    const float shell = sd_ellipse(p - Vec2{0, -0.25f}, {0.6f, 0.4f});
    const float claw = sd_moon(rotate(m - Vec2{0.68f, 0.42f}, -1.9f), 0.2f, 0.28f, 0.2f);
    const float arm = stroke(m, {0.4f, -0.1f}, {0.65f, 0.25f}, 0.07f);
    float legs = 1e9f;
    for (const float y : {-0.28f, -0.42f, -0.56f}) {
      // Each leg drops 0.14 towards its foot, and the mirrored point makes three strokes into six
      // legs.
      legs = std::min(legs, stroke(m, {0.45f, y}, {0.78f, y - 0.14f}, 0.05f));
    }
    const float stalks = stroke(m, {0.18f, 0.05f}, {0.22f, 0.32f}, 0.045f);
    const float eyes = sd_circle(m - Vec2{0.22f, 0.36f}, 0.09f);
    return std::min({shell, claw, arm, legs, stalks, eyes});
  };
  const auto pupils = [](Vec2 p) { return sd_circle(mirror_x(p) - Vec2{0.22f, 0.37f}, 0.045f); };
  return {"crab", {{body, hex(0xE2563A)}, {pupils, hex(0x1A1A1A)}}};
}

Motif whirlpool() {
  static const std::vector<Vec2> kSpiral = [] {
    std::vector<Vec2> out;
    for (int i = 0; i <= 48; ++i) {
      const float t = static_cast<float>(i) / 48.0f;
      const float a = t * 4.2f * kPi;
      // Over 2.1 turns the radius grows by about 0.41 a turn, more than the half widths of two
      // neighbouring coils, at most 0.12 each, can fill, so the coils stay apart.
      const float r = 0.08f + 0.86f * t;
      out.push_back({r * std::cos(a), r * std::sin(a) * 0.92f});
    }
    return out;
  }();
  static const std::vector<float> kWidth = [] {
    std::vector<float> out;
    for (int i = 0; i <= 48; ++i) out.push_back(0.05f + 0.07f * static_cast<float>(i) / 48.0f);
    return out;
  }();
  const auto spiral = [](Vec2 p) { return sd_tapered_path(p, kSpiral, kWidth); };
  return {"whirlpool", {{spiral, hex(0x1F4FA8)}}};
}

}  // namespace

std::span<const Motif> water_motifs() {
  // Built once, on the first call, which also fills the static point and width tables inside the
  // functions listed here.
  static const std::vector<Motif> kMotifs{fish(),      shell(),  wave(),    drop(),
                                          starfish(),  anchor(), bubbles(), seahorse(),
                                          jellyfish(), boat(),   crab(),    whirlpool()};
  return kMotifs;
}

}  // namespace make_assets
