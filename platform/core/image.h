#pragma once
// An image from a file path (relative to the asset root), drawn to fill `size`.
#include <string>

#include "platform/core/element.h"

namespace platform {

class Image : public Element {
 public:
  Image(std::string name, Vec2 size) : Element(std::move(name)), size(size) {}

  /// Sets the image and has the backend decode it now, so a missing file is told at once.
  void set_path(std::string path);
  const std::string& path() const { return path_; }
  Rect local_bounds() const override { return {0, 0, size.x, size.y}; }
  Vec2 size;
  /// Multiplies the picture's colours: a grey darkens it at no cost beyond drawing it. Set
  /// it before the path: a tinted picture is not decoded ahead, but when first drawn.
  Color tint{255, 255, 255, 255};
  /// Rounds the picture's corners by this many of its own units, those of `size`: a face
  /// shown on a rounded card. The cut is the picture's, so it follows it however it is drawn.
  double corner_radius = 0;

  void draw(DrawList& out, const Transform& at) const override;
  std::string_view kind() const override { return "image"; }
  void describe(Json& out) const override;

 protected:
  void on_attached() override;

 private:
  std::string path_;
};

}  // namespace platform
