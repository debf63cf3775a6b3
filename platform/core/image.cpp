#include "platform/core/image.h"

#include <utility>

#include "platform/core/platform.h"

namespace platform {

void Image::set_path(std::string path) {
  path_ = std::move(path);
  if (attached() && !path_.empty()) platform().backend().preload_image(path_);
}

void Image::draw(DrawList& out, const Transform& at) const {
  if (path_.empty()) return;
  out.commands.emplace_back(DrawImage{path_, at.apply(Rect{0, 0, size.x, size.y}), at.alpha});
}

void Image::describe(Json& out) const {
  Element::describe(out);
  out["image"] = path_;
}

void Image::on_attached() {
  if (!path_.empty()) platform().backend().preload_image(path_);
}

}  // namespace platform
