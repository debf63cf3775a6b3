#pragma once
// A 2D camera: its offset shifts what the screen draws in its world (layer 0), and
// nothing on an overlay. The world moves opposite to the offset, as a view would.
#include "platform/core/element.h"

namespace platform {

class Camera : public Element {
 public:
  explicit Camera(std::string name) : Element(std::move(name)) {}
  Vec2 offset;
  std::string_view kind() const override { return "camera"; }
  void describe(Json& out) const override;
};

}  // namespace platform
