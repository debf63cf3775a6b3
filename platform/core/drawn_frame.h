#pragma once
// A frame drawn earlier, shown again over what is drawn now and faded by the element's
// alpha: what a cross-fade from one screen to the next shows of the old one, after the
// old screen itself has gone.
#include <string>

#include "platform/core/draw_list.h"
#include "platform/core/element.h"

namespace platform {

class DrawnFrame : public Element {
 public:
  explicit DrawnFrame(std::string name) : Element(std::move(name)) {}

  DrawList frame;  // in window pixels, as the screens drew it

  void draw(DrawList& out, const Transform& at) const override;
  std::string_view kind() const override { return "drawn_frame"; }
};

}  // namespace platform
