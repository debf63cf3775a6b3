/*
 * Turns a label's raw text into one text command: markup is stripped, the box goes through the
 * transform, and sizes follow its vertical scale.
 */
#include "platform/core/label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/markup.h"

namespace platform {

Label::Label(std::string name, Vec2 size, int text_size_px)
    : Element(std::move(name)), size(size), text_size_px(text_size_px) {}

void Label::draw(DrawList& out, const Transform& at) const {
  Markup markup = parse_markup(text);
  // Tags alone leave nothing to show, so not even the backing plate is drawn.
  if (markup.plain.empty()) return;
  // At least 1 px however small the scale: 28 at 0.01 rounds to 0 and becomes 1.
  const int size_px = std::max(1, static_cast<int>(std::lround(text_size_px * at.scale.y)));
  DrawText drawn{std::move(markup.plain), at.apply(Rect{0, 0, size.x, size.y}), size_px,
                 faded(color, at.alpha), markup.centred ? TextAlign::Centre : TextAlign::Left};
  if (backing.a > 0) {
    drawn.backing = faded(backing, at.alpha);
    drawn.backing_margin = backing_margin * at.scale.y;
  }
  out.commands.push_back(std::move(drawn));
}

void Label::describe(Json& out) const {
  Element::describe(out);
  out["text"] = text;
  // Where the text lands, in window pixels, so a screenshot can be checked for it.
  const Rect box = global_transform().apply(Rect{0, 0, size.x, size.y});
  out["box"] = {box.x, box.y, box.w, box.h};
}

}  // namespace platform
