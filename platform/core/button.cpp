#include "platform/core/button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/platform.h"

namespace platform {

namespace {

constexpr double kCornerRadiusPx = 12;
constexpr double kDisabledShade = 0.55;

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
  if (!image.empty()) {
    out.commands.emplace_back(DrawImage{image, rect, at.alpha});
  } else {
    const double radius = kCornerRadiusPx * std::min(at.scale.x, at.scale.y);
    out.commands.emplace_back(
        DrawRect{rect, faded(color, at.alpha, disabled ? kDisabledShade : 1), radius});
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
