/*
 * Translates one SDL event at a time into the game's own input, or into nothing. to_input_event
 * picks a helper by event type, and each helper fills an InputEvent from the matching union
 * member. No state is kept between calls; the caller passes the window size because touches need
 * it. Controller events have no case here and come back as nothing.
 */
#include "platform/backends/sdl/input/sdl_events.h"

namespace platform::sdl {
namespace {

using Kind = InputEvent::Kind;

std::optional<InputEvent> from_window_event(const SDL_WindowEvent& event) {
  switch (event.event) {
    // SDL sends this for size changes by the program as well as by the user, where
    // SDL_WINDOWEVENT_RESIZED would miss the program's own.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return InputEvent{Kind::Resized, {}};
    case SDL_WINDOWEVENT_EXPOSED:
      return InputEvent{Kind::Exposed, {}};
    case SDL_WINDOWEVENT_LEAVE:
      return InputEvent{Kind::PointerLeave, {}};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return InputEvent{Kind::FocusLost, {}};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return InputEvent{Kind::Hidden, {}};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      return InputEvent{Kind::Shown, {}};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> from_mouse_button(const SDL_MouseButtonEvent& event, Kind kind) {
  if (event.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  return InputEvent{kind, {static_cast<double>(event.x), static_cast<double>(event.y)}};
}

std::optional<Key> key_of(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_F11:
      return Key::F11;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return std::nullopt;
  }
}

// A held arrow walks on; a held Escape or Enter must not open and close the pause panel
// or turn a card again and again.
std::optional<InputEvent> from_key(const SDL_KeyboardEvent& event) {
  // Looked up by keysym.sym, the key's meaning in the current layout, not by its physical place.
  const std::optional<Key> key = key_of(event.keysym.sym);
  if (!key || (event.repeat != 0 && !is_arrow(*key))) return std::nullopt;
  // Alt travels with the key as a flag, so Alt+Enter arrives as Return with the flag set, and the
  // receiver tells the two apart.
  return InputEvent{Kind::Key, {}, {*key, (event.keysym.mod & KMOD_ALT) != 0}};
}

// SDL gives finger positions as fractions of the window, mouse positions as window coordinates.
// Scaling by window_size brings both to one space: 0.25 across a window 800 wide becomes 200.
InputEvent from_finger(const SDL_TouchFingerEvent& event, Kind kind, Vec2 window_size) {
  return {kind, {event.x * window_size.x, event.y * window_size.y}};
}

}  // namespace

std::optional<InputEvent> to_input_event(const SDL_Event& event, Vec2 window_size) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return from_mouse_button(event.button, Kind::PointerPress);
    case SDL_MOUSEBUTTONUP:
      return from_mouse_button(event.button, Kind::PointerRelease);
    case SDL_MOUSEMOTION:
      // Finger motion has no case of its own, so a dragged finger yields no PointerMove at all.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return InputEvent{Kind::PointerMove,
                        {static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)}};
    case SDL_KEYDOWN:
      return from_key(event.key);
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
  // The mouse's moves are read for the hover highlight, key presses for the focus.
  for (const Uint32 type :
       {SDL_MOUSEWHEEL, SDL_FINGERMOTION, SDL_KEYUP, SDL_TEXTINPUT, SDL_TEXTEDITING}) {
    SDL_EventState(type, SDL_IGNORE);
  }
}

}  // namespace platform::sdl
