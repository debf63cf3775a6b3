#pragma once
// Input as queued data, as a backend reports it: pointer presses and releases (mouse
// buttons and touch fingers alike), the mouse's moves, key presses, gamepads, and the
// window's own events.
#include "platform/core/geometry.h"
#include "platform/core/key.h"
#include "platform/core/pad.h"

namespace platform {

struct InputEvent {
  enum class Kind {
    PointerPress,
    PointerRelease,
    PointerMove,
    PointerLeave,  // the mouse left the window: nothing is hovered
    Key,
    Pad,  // a controller plugged, unplugged, a button or the stick: PadInput reads it
    Resized,
    Exposed,
    FocusLost,
    Hidden,  // minimised: nothing to draw until Shown
    Shown,
    Quit
  };
  InputEvent() = default;
  InputEvent(Kind kind, Vec2 pos, KeyPress press = {}) : kind(kind), pos(pos), press(press) {}
  explicit InputEvent(PadEvent pad) : kind(Kind::Pad), pad(pad) {}

  Kind kind = Kind::Exposed;
  Vec2 pos;        // window pixels, for pointer events
  KeyPress press;  // for Key
  PadEvent pad;    // for Pad
};

}  // namespace platform
