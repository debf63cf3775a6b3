/*
 * Adds the camera's offset to the entry Element::describe fills.
 */
#include "platform/core/camera.h"

namespace platform {

void Camera::describe(Json& out) const {
  Element::describe(out);
  out["offset"] = {offset.x, offset.y};
}

}  // namespace platform
