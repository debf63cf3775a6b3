#include "platform/core/button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/platform.h"

namespace platform {

namespace {

constexpr double kCornerRadiusPx = 12;
constexpr double kDisabledShade = 0.55;
// A hovered plain button mixes this share of white into its colour; an image button gets
// a veil of white, since its picture has no one colour to lighten.
constexpr double kHoverLift = 0.25;
constexpr Color kHoverVeil{255, 255, 255, 64};

Color lifted(Color color, double share) {
  const auto lift = [share](std::uint8_t channel) {
    return static_cast<std::uint8_t>(std::lround(channel + (255 - channel) * share));
  };
  return {lift(color.r), lift(color.g), lift(color.b), color.a};
}
constexpr double kOutlinePx = 2;
constexpr double kIconPaddingPx = 10;
constexpr double kIconGapPx = 4;

}  // namespace

Button::Button(std::string name, Vec2 size) : Element(std::move(name)), size(size) {}

void Button::on_pointer(PointerEvent& event) {
  // A press needs nothing here: the manager remembers who took it and says so on release.
  if (event.phase != PointerEvent::Phase::Release) return;
  if (!event.pressed_here || disabled) return;
  if (!screen_rect().contains(event.pos)) return;
  released.emit();
}

double Button::rounding() const { return kCornerRadiusPx; }

void Button::draw(DrawList& out, const Transform& at) const {
  const Rect rect = at.apply(local_rect());
  const double radius = kCornerRadiusPx * std::min(at.scale.x, at.scale.y);
  const bool hovered = attached() && platform().screens().hovered() == this;
  if (!image.empty()) {
    out.commands.emplace_back(DrawImage{image, rect, at.alpha});
    if (hovered) out.commands.emplace_back(DrawRect{rect, faded(kHoverVeil, at.alpha), radius});
  } else {
    const Color base = hovered ? lifted(color, kHoverLift) : color;
    if (outline.a > 0) {
      const double rim = kOutlinePx * std::min(at.scale.x, at.scale.y);
      const Rect around{rect.x - rim, rect.y - rim, rect.w + 2 * rim, rect.h + 2 * rim};
      out.commands.emplace_back(DrawRect{around, faded(outline, at.alpha), radius + rim});
    }
    out.commands.emplace_back(
        DrawRect{rect, faded(base, at.alpha, disabled ? kDisabledShade : 1), radius});
  }
  const Rect text_box = draw_icon(out, at);
  if (text.empty()) return;
  const int size_px = std::max(1, static_cast<int>(std::lround(text_size_px * at.scale.y)));
  out.commands.emplace_back(
      DrawText{text, text_box, size_px, faded(text_color, at.alpha), TextAlign::Centre});
}

// Returns the box the text is centred in: what the icon leaves of the button.
Rect Button::draw_icon(DrawList& out, const Transform& at) const {
  if (icon.empty()) return at.apply(local_rect());
  const double side = icon_size_px;
  Rect place{(size.x - side) / 2, (size.y - side) / 2, side, side};
  Rect rest{0, 0, size.x, size.y};
  if (!text.empty() && icon_above) {
    place.y = kIconPaddingPx;
    rest = {0, place.y + side, size.x, size.y - place.y - side - kIconGapPx};
  } else if (!text.empty()) {
    place.x = kIconPaddingPx;
    rest = {place.x + side + kIconGapPx, 0, size.x - place.x - side - 2 * kIconGapPx, size.y};
  }
  out.commands.emplace_back(
      DrawImage{icon, at.apply(place), at.alpha * (disabled ? kDisabledShade : 1)});
  return at.apply(rest);
}

void Button::describe(Json& out) const {
  // The hit rectangle is added by Element::describe for every element that takes input.
  Element::describe(out);
  if (disabled) out["disabled"] = true;
  if (!text.empty()) out["text"] = text;
}

void Button::on_attached() {
  if (!image.empty()) platform().backend().preload_image(image);
  if (!icon.empty()) platform().backend().preload_image(icon);
}

}  // namespace platform
