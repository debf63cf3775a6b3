#pragma once
// A button reports its release: a press and a release both inside it. Its position is its
// upper-left corner; it shows an image, or a rounded colour with its text, and may carry an
// icon beside the text or above it.
#include <string>

#include "platform/core/element.h"
#include "platform/core/signal.h"

namespace platform {

class Button : public Element {
 public:
  Button(std::string name, Vec2 size);

  Signal<> released{"released"};

  Vec2 size;
  std::string image;  // path of the image it shows; empty for a plain button
  std::string text;
  int text_size_px = 28;
  Color color{60, 110, 200, 255};
  Color text_color{255, 255, 255, 255};
  Color outline{0, 0, 0, 0};  // a rim just outside the button; none while transparent
  std::string icon;           // path of a square image shown with the text; empty for none
  double icon_size_px = 32;
  bool icon_above = false;  // the icon over the text, for a narrow button; else left of it
  bool disabled = false;
  InputFilter filter = InputFilter::Stop;

  InputFilter input_filter() const override { return filter; }
  Rect local_rect() const override { return {0, 0, size.x, size.y}; }
  void on_pointer(PointerEvent& event) override;
  bool answers_pointer() const override { return !disabled; }
  /// A plain button's corners; a picture is expected to round its own the same.
  double rounding() const override;
  void draw(DrawList& out, const Transform& at) const override;
  std::string_view kind() const override { return "button"; }
  void describe(Json& out) const override;

 protected:
  void on_attached() override;

 private:
  Rect draw_icon(DrawList& out, const Transform& at) const;
};

}  // namespace platform
