/*
 * Paints the interface glyphs as motifs. Each icon function describes its parts as distance
 * lambdas paired with colours, in a y-up frame around the icon's centre, and paint_icon draws them
 * on a new square canvas in one shared style. ui_icons() pairs output paths with these functions,
 * so a caller chooses when each picture is painted.
 */
#include "ui_icons.h"

#include <array>
#include <cmath>

#include "motif.h"
#include "sdf.h"

namespace make_assets {
namespace {

constexpr Color kGlyph = hex(0xFBFBFF);
constexpr Vec2 kCentre{kIconSize / 2.0f, kIconSize / 2.0f};
constexpr float kUnit_px = 26.0f;

Canvas paint_icon(const Motif& m) {
  // Static, so the style is built on the first call and then reused by every icon.
  static const MotifStyle kStyle{ShadowStyle{{0.8f, 1.5f}, 2.0f, Color{0, 0, 0, 0.45f}},
                                 BevelStyle{{}, 2.2f, 0.8f, 3.0f, 0.3f, 0.08f},
                                 BevelStyle{{}, 1.4f, 0.8f, 3.0f, 0.3f, 0.08f}};
  Canvas c = Canvas::laid_out(kIconSize, kIconSize);
  paint_motif(c, m, kCentre, kUnit_px, kStyle);
  return c;
}

Canvas pause() {
  const auto bars = [](Vec2 p) {
    return sd_round_box(mirror_x(p) - Vec2{0.34f, 0}, {0.18f, 0.74f}, 0.08f);
  };
  return paint_icon({"pause", {{bars, kGlyph}}});
}

Canvas add_time() {
  const auto clock = [](Vec2 p) {
    // abs turns the disc into a ring, here from radius 0.60 to 0.84.
    const float rim = std::abs(sd_circle(p, 0.72f)) - 0.12f;
    const float hands =
        std::min(stroke(p, {0, 0}, {0, 0.44f}, 0.08f), stroke(p, {0, 0}, {0.32f, 0.1f}, 0.08f));
    return std::min(rim, hands);
  };
  const auto badge = [](Vec2 p) { return sd_circle(p - Vec2{0.62f, -0.6f}, 0.4f); };
  const auto plus = [](Vec2 p) {
    const Vec2 q = abs(p - Vec2{0.62f, -0.6f});
    // The arms reach 0.26 from the badge's centre, leaving 0.14 of its colour around their ends.
    return std::min(sd_round_box(q, {0.26f, 0.07f}, 0.03f), sd_round_box(q, {0.07f, 0.26f}, 0.03f));
  };
  return paint_icon({"add time", {{clock, kGlyph}, {badge, hex(0x2FB45A)}, {plus, kGlyph}}});
}

// The ice set's snowflake, its arms thickened to read at the HUD's size.
Canvas freeze() {
  // Relies on the snowflake being the first ice motif and its shape the first part. The lambda
  // below captures this copy by value, so it does not depend on a local variable.
  const Distance flake = ice_motifs()[0].parts[0].distance;
  return paint_icon({"freeze", {{[flake](Vec2 p) { return flake(p) - 0.05f; }, hex(0xD8F2FF)}}});
}

Canvas eye() {
  // Swapping x and y lays the oval on its side: tips at about x = +-0.98, half-height 1.15 - 0.6 =
  // 0.55, enough to hold the iris of 0.4.
  const auto almond = [](Vec2 p) { return sd_vesica({p.y, p.x}, 1.15f, 0.6f); };
  const auto iris = [](Vec2 p) { return sd_circle(p, 0.4f); };
  const auto pupil = [](Vec2 p) { return sd_circle(p, 0.18f); };
  const auto glint = [](Vec2 p) { return sd_circle(p - Vec2{-0.14f, 0.14f}, 0.08f); };
  return paint_icon(
      {"eye", {{almond, kGlyph}, {iris, hex(0x2F7FD0)}, {pupil, hex(0x11131A)}, {glint, kGlyph}}});
}

// The selectors' marks: a bold gold chevron, as the selectors' rims are gold.
Canvas chevron(float direction) {
  const auto arms = [direction](Vec2 p) {
    // The arms are laid out pointing right; a direction of -1 mirrors them to point left.
    const Vec2 q{p.x * direction, p.y};
    return std::min(stroke(q, {-0.3f, 0.72f}, {0.34f, 0}, 0.2f),
                    stroke(q, {0.34f, 0}, {-0.3f, -0.72f}, 0.2f));
  };
  return paint_icon({"chevron", {{arms, hex(0xF2CF7A)}}});
}

Canvas chevron_left() { return chevron(-1.0f); }
Canvas chevron_right() { return chevron(1.0f); }

}  // namespace

std::span<const GeneratedImage> ui_icons() {
  // Static storage keeps the returned span valid after the call.
  static constexpr std::array<GeneratedImage, 6> kIcons{{
      {"sprites/ui/pause.png", ImageFormat::kPng, pause},
      {"sprites/ui/add_time.png", ImageFormat::kPng, add_time},
      {"sprites/ui/freeze.png", ImageFormat::kPng, freeze},
      {"sprites/ui/eye.png", ImageFormat::kPng, eye},
      {"sprites/ui/chevron_left.png", ImageFormat::kPng, chevron_left},
      {"sprites/ui/chevron_right.png", ImageFormat::kPng, chevron_right},
  }};
  return kIcons;
}

}  // namespace make_assets
