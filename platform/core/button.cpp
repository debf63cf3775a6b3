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

}  // namespace

Button::Button(std::string name, Vec2 size) : Element(std::move(name)), size(size) {}

void Button::on_pointer(PointerEvent& event) {
  // A press needs nothing here: the manager remembers who took it and says so on release.
  if (event.phase != PointerEvent::Phase::Release) return;
  if (!event.pressed_here || disabled) return;
  if (!screen_rect().contains(event.pos)) return;
  released.emit();
}

void Button::draw(DrawList& out, const Transform& at) const {
  const Rect rect = at.apply(local_rect());
  const double radius = kCornerRadiusPx * std::min(at.scale.x, at.scale.y);
  const bool hovered = attached() && platform().screens().hovered() == this;
  if (!image.empty()) {
    out.commands.emplace_back(DrawImage{image, rect, at.alpha});
    if (hovered) out.commands.emplace_back(DrawRect{rect, faded(kHoverVeil, at.alpha), radius});
  } else {
    const Color base = hovered ? lifted(color, kHoverLift) : color;
    out.commands.emplace_back(
        DrawRect{rect, faded(base, at.alpha, disabled ? kDisabledShade : 1), radius});
  }
  if (text.empty()) return;
  const int size_px = std::max(1, static_cast<int>(std::lround(text_size_px * at.scale.y)));
  out.commands.emplace_back(
      DrawText{text, rect, size_px, faded(text_color, at.alpha), TextAlign::Centre});
}

void Button::describe(Json& out) const {
  // The hit rectangle is added by Element::describe for every element that takes input.
  Element::describe(out);
  if (disabled) out["disabled"] = true;
  if (!text.empty()) out["text"] = text;
}

void Button::on_attached() {
  if (!image.empty()) platform().backend().preload_image(image);
}

}  // namespace platform
