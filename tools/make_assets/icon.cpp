/*
 * Paints the desktop icon at several sizes and writes them beside the SVG version. Shapes live in
 * a card's own frame, in design units with y up; IconPainter maps canvas pixels into that frame
 * and distances back into pixels. Both cards are laid down as shadow, body and emblem, and
 * paint_icon() draws the back first so that the front card overlaps it. write_icons() stops at the
 * first file that fails, leaving the earlier ones in place.
 */
#include "icon.h"

#include <cmath>

#include "icon_layout.h"
#include "image_file.h"
#include "output_file.h"
#include "painter.h"
#include "sdf.h"

namespace make_assets {
namespace {

using icon::Placement;

/// A point in a card's own frame (y up, design units) from one in the square's y-up frame
/// around the card's centre.
Vec2 on_card(Vec2 q, const Placement& card) { return rotate(q, card.tilt_deg * kPi / 180.0f); }

float card_distance(Vec2 l) { return sd_round_box(l, icon::kHalf, icon::kCorner); }

float frame_distance(Vec2 l) {
  const Vec2 inset{icon::kFrameInset, icon::kFrameInset};
  const float corner = icon::kCorner - icon::kFrameInset / 2.0f;
  // The stroke is centred 8 units in from the edge and is 4 wide, so it covers 6 to 10 units.
  return std::abs(sd_round_box(l, icon::kHalf - inset, corner)) - icon::kFrameWidth / 2.0f;
}

/// Paints one icon size; design units map to `unit_px` pixels each.
class IconPainter {
 public:
  // The canvas gets exactly size_px pixels, so the thread's PaintScale must be 1; at 2, paint()
  // would halve its centres and only the top-left quarter of the drawing would fit. A 48 px icon
  // has 0.1875 px per unit.
  explicit IconPainter(int size_px)
      : canvas_(size_px, size_px), unit_px_(static_cast<float>(size_px) / icon::kDesign) {}

  Canvas take() { return std::move(canvas_); }

  void shadow(const Placement& card, Distance distance, float extent, float strength) {
    const Emblem emblem{std::move(distance), card.centre * unit_px_, unit_px_, extent};
    // Room for the shadow at full strength: 6 + 5.83 = 11.83 units, plus 2 px below. A `strength`
    // above 1 would outgrow it.
    const float reach = icon::kShadowBlur + length(icon::kShadowOffset);
    paint_shadow(
        canvas_, SampledShape(emblem, reach * unit_px_ + 2.0f),
        ShadowStyle{icon::kShadowOffset * unit_px_ * strength,
                    icon::kShadowBlur * unit_px_ * strength, Color{0, 0, 0, icon::kShadowAlpha}});
  }

  void card_shadow(const Placement& card) {
    // The half diagonal, about 108 units, encloses the card at any tilt.
    shadow(
        card, [card](Vec2 q) { return card_distance(on_card(q, card)); }, length(icon::kHalf),
        1.0f);
  }

  /// `colour_at(l)` colours a point `l` in the card's own frame.
  template <class ColourAt>
  void card_body(const Placement& card, ColourAt&& colour_at) {
    canvas_.paint({0, 0, canvas_.width(), canvas_.height()}, [&](Vec2 p) {
      const Vec2 q{p.x / unit_px_ - card.centre.x, card.centre.y - p.y / unit_px_};
      const Vec2 l = on_card(q, card);
      // Scaling to pixels before coverage() keeps the edge equally sharp at each icon size.
      const float d_px = card_distance(l) * unit_px_;
      if (d_px > 1.0f) return Color{0, 0, 0, 0};
      return with_alpha(colour_at(l), coverage(d_px));
    });
  }

  void emblem(const Placement& card, Distance distance, float extent, Color fill) {
    const Emblem e{std::move(distance), card.centre * unit_px_, unit_px_, extent};
    paint_bevelled(canvas_, SampledShape(e),
                   BevelStyle{fill, 1.6f * unit_px_, 0.55f, 5.0f * unit_px_, 0.5f, 0.2f});
  }

  float px(float design) const { return design * unit_px_; }

 private:
  Canvas canvas_;
  float unit_px_;
};

void paint_back(IconPainter& painter) {
  const Placement card = icon::kBack;
  painter.card_shadow(card);
  painter.card_body(card, [&](Vec2 l) {
    const Vec2 d{l.x / icon::kHalf.x, l.y / icon::kHalf.y};
    const Color base = mix(icon::kIndigoCentre, icon::kIndigoEdge, clamp01(length(d) * 0.8f));
    return mix(base, icon::kGold, coverage(painter.px(frame_distance(l))));
  });
  painter.emblem(
      card, [card](Vec2 q) { return sd_rhombus(on_card(q, card), icon::kGem); }, icon::kGem.y,
      icon::kGold);
}

float heart_distance(Vec2 l) {
  // The point is divided by the scale, so the distance must be multiplied by it to be in design
  // units again. The lift puts the heart's tip 0.52 * 50 = 26 units below the disc's centre.
  return sd_heart(l / icon::kHeartScale + Vec2{0.0f, icon::kHeartLift}) * icon::kHeartScale;
}

void paint_front(IconPainter& painter) {
  const Placement card = icon::kFront;
  painter.card_shadow(card);
  painter.card_body(card, [&](Vec2 l) {
    const float down = (icon::kHalf.y - l.y) / (2.0f * icon::kHalf.y);
    Color c = mix(icon::kFaceTop, icon::kFaceBottom, down);
    // The same faint vignette as the game's faces.
    c = shade(c, -0.18f * (1.0f - smoothstep(0.0f, 22.0f, -card_distance(l))));
    c = mix(c, icon::kFaceBorder, coverage(painter.px(frame_distance(l))) * 0.95f);
    const float disc = length(l) - icon::kMedallionRadius;
    // y is up here, so the disc's top, l.y = 44, gives 0 and its bottom gives 1.
    const float t = clamp01(0.5f - 0.5f * l.y / icon::kMedallionRadius);
    Color medallion = mix(icon::kMedallionTop, icon::kMedallionBottom, t);
    medallion =
        mix(medallion, icon::kMedallionRim, coverage(painter.px(std::abs(disc + 3.5f) - 2.0f)));
    return mix(c, medallion, coverage(painter.px(disc)));
  });
  const auto heart = [card](Vec2 q) { return heart_distance(on_card(q, card)); };
  painter.shadow(card, heart, 40.0f, 0.4f);
  painter.emblem(card, heart, 40.0f, icon::kHeart);
}

}  // namespace

Canvas paint_icon(int size_px) {
  IconPainter painter(size_px);
  paint_back(painter);
  paint_front(painter);
  return painter.take();
}

bool write_icons(const std::filesystem::path& folder, std::string& error) {
  for (const int size : kIconSizes_px) {
    const std::string name = "memory-run-" + std::to_string(size) + ".png";
    if (!save_image(paint_icon(size), ImageFormat::kPng, folder / name, error)) return false;
  }
  const std::string svg = icon_svg();
  // The bytes are borrowed from `svg`, which must stay alive until the write is done.
  return write_bytes(folder / "memory-run.svg",
                     {reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()}, error);
}

}  // namespace make_assets
