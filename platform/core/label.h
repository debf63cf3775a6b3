#pragma once
// A text in a box; "[center]" markup centres it within the box's width.
#include <string>

#include "platform/core/element.h"

namespace platform {

class Label : public Element {
 public:
  Label(std::string name, Vec2 size, int text_size_px = 28);

  /// The raw text, markup included.
  std::string text;
  Rect local_bounds() const override { return {0, 0, size.x, size.y}; }
  Vec2 size;
  int text_size_px;
  Color color{255, 255, 255, 255};
  /// A rounded plate under the text, as wide as the text is drawn and `backing_margin` more
  /// all round, so it reads on any picture; none while transparent.
  Color backing{0, 0, 0, 0};
  double backing_margin = 0;

  void draw(DrawList& out, const Transform& at) const override;
  std::string_view kind() const override { return "label"; }
  void describe(Json& out) const override;
};

}  // namespace platform
