#include "platform/core/image.h"

#include <utility>

#include "platform/core/platform.h"

namespace platform {

namespace {

// A tinted picture is its own texture, made when it is first drawn; decoding the plain one
// ahead would be work thrown away.
bool plain(Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255; }

}  // namespace

void Image::set_path(std::string path) {
  path_ = std::move(path);
  if (attached() && !path_.empty() && plain(tint)) platform().backend().preload_image(path_);
}

void Image::draw(DrawList& out, const Transform& at) const {
  if (path_.empty()) return;
  const double corner_share = size.x > 0 ? corner_radius / size.x : 0;
  out.commands.emplace_back(
      DrawImage{path_, at.apply(Rect{0, 0, size.x, size.y}), at.alpha, tint, corner_share});
}

void Image::describe(Json& out) const {
  Element::describe(out);
  out["image"] = path_;
}

void Image::on_attached() {
  if (!path_.empty() && plain(tint)) platform().backend().preload_image(path_);
}

}  // namespace platform
