#pragma once
// A plain rectangle of colour, with an optional rim. By default it takes the pointer, so
// nothing under it is clicked through it.
#include "platform/core/element.h"

namespace platform {

class Panel : public Element {
 public:
  Panel(std::string name, Vec2 size, Color color)
      : Element(std::move(name)), size(size), color(color) {}

  Vec2 size;
  Color color;
  double corner_radius = 0;
  Color outline{0, 0, 0, 0};  // a rim just outside the panel; none while transparent
  InputFilter filter = InputFilter::Stop;

  InputFilter input_filter() const override { return filter; }
  Rect local_rect() const override { return {0, 0, size.x, size.y}; }
  double rounding() const override { return corner_radius; }
  void draw(DrawList& out, const Transform& at) const override;
  std::string_view kind() const override { return "panel"; }
};

}  // namespace platform
