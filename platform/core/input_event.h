#pragma once
// Input as queued data, as a backend reports it: pointer presses and releases (mouse
// buttons and touch fingers alike), and the window's own events.
#include "platform/core/geometry.h"

namespace platform {

struct InputEvent {
  enum class Kind { PointerPress, PointerRelease, Resized, Exposed, Quit };
  Kind kind = Kind::Exposed;
  Vec2 pos;  // window pixels, for pointer events
};

}  // namespace platform
