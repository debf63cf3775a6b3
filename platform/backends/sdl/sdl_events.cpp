/*
 * Turns SDL's events into the core's InputEvent one at a time, keeping no state. to_input_event()
 * picks a helper by event type, and nullopt means the event has no counterpart in the core. Mouse
 * and touch both end as the same pointer press and release, in window coordinates.
 * ignore_unused_events() turns off types that the translation would discard anyway.
 */
#include "platform/backends/sdl/sdl_events.h"

namespace platform::sdl {
namespace {

using Kind = InputEvent::Kind;

std::optional<InputEvent> from_window_event(const SDL_WindowEvent& event) {
  switch (event.event) {
    // SDL sends this for every change of size, whether the user or the program caused it.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return InputEvent{Kind::Resized, {}};
    case SDL_WINDOWEVENT_EXPOSED:
      return InputEvent{Kind::Exposed, {}};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> from_mouse_button(const SDL_MouseButtonEvent& event, Kind kind) {
  // SDL also makes mouse events out of touches; the finger event already reports the tap, which
  // would otherwise press twice.
  if (event.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  return InputEvent{kind, {static_cast<double>(event.x), static_cast<double>(event.y)}};
}

InputEvent from_finger(const SDL_TouchFingerEvent& event, Kind kind, Vec2 window_size) {
  // SDL gives finger positions as fractions of the window: x 0.25 in a window 800 wide becomes
  // 200.
  return {kind, {event.x * window_size.x, event.y * window_size.y}};
}

}  // namespace

std::optional<InputEvent> to_input_event(const SDL_Event& event, Vec2 window_size) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return from_mouse_button(event.button, Kind::PointerPress);
    case SDL_MOUSEBUTTONUP:
      return from_mouse_button(event.button, Kind::PointerRelease);
    case SDL_FINGERDOWN:
      return from_finger(event.tfinger, Kind::PointerPress, window_size);
    case SDL_FINGERUP:
      return from_finger(event.tfinger, Kind::PointerRelease, window_size);
    case SDL_WINDOWEVENT:
      return from_window_event(event.window);
    // Textures were lost with the device; the backend reloads them, the picture needs redrawing.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return InputEvent{Kind::Exposed, {}};
    case SDL_QUIT:
      return InputEvent{Kind::Quit, {}};
    default:
      return std::nullopt;
  }
}

void ignore_unused_events() {
  for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEWHEEL, SDL_FINGERMOTION, SDL_KEYDOWN,
                            SDL_KEYUP, SDL_TEXTINPUT, SDL_TEXTEDITING}) {
    // Dropped before being queued, so a moving mouse does not end a wait for events.
    SDL_EventState(type, SDL_IGNORE);
  }
}

}  // namespace platform::sdl
