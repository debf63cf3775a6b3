// SDL's events, made by hand, as the game's input: each row is one event and what the game
// should see of it, nothing where it should see nothing.
#include "platform/backends/sdl/input/sdl_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::sdl {
namespace {

using Kind = InputEvent::Kind;

// Checks the translation from SDL events to game input with one table that serves two tests. Small
// builders make the SDL event on one side and the expected InputEvent on the other, and cases()
// pairs them up. The first test sends each row through to_input_event; the second uses the same
// rows to check that ignore_unused_events leaves the needed event types switched on. That second
// check changes SDL state shared by the whole process, so it has to be undone at the end. The
// window size matters to the finger rows, whose places are scaled by it.
constexpr Vec2 kWindow{800, 600};

// SDL_Event is a union whose members each begin with the type, so the builders below can fill in
// their own member after this without losing it.
SDL_Event of_type(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

// `which` tells the mouse the event came from. SDL puts SDL_TOUCH_MOUSEID there for mouse events
// it makes up from a touch, and those must be dropped: the finger event already gives the press,
// and the game would see it twice.
SDL_Event mouse_button(Uint32 type, Uint8 button, Sint32 x, Sint32 y, Uint32 which = 0) {
  SDL_Event event = of_type(type);
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  event.button.which = which;
  return event;
}

SDL_Event motion(Sint32 x, Sint32 y, Uint32 which = 0) {
  SDL_Event event = of_type(SDL_MOUSEMOTION);
  event.motion.x = x;
  event.motion.y = y;
  event.motion.which = which;
  return event;
}

// `mod` is a set of bits, so Alt has to be found by masking: KMOD_LALT | KMOD_NUM still counts as
// Alt, while KMOD_NUM alone does not. A nonzero `repeat` marks a key held down.
SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0,
              Uint32 type = SDL_KEYDOWN) {
  SDL_Event event = of_type(type);
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat;
  return event;
}

// With the 800 by 600 window, 0.5 and 0.25 become 400 and 150. These fractions are exact in a
// float, so the results can be compared for equality. A place of 1.0 becomes 800, one past the
// last pixel column.
SDL_Event finger(Uint32 type, float x, float y) {
  SDL_Event event = of_type(type);
  event.tfinger.x = x;  // fractions of the window
  event.tfinger.y = y;
  return event;
}

// Window changes share the type SDL_WINDOWEVENT and differ in this inner code alone, so they
// cannot be told apart, or switched off singly, by type.
SDL_Event window(Uint8 change) {
  SDL_Event event = of_type(SDL_WINDOWEVENT);
  event.window.event = change;
  return event;
}

InputEvent pointer(Kind kind, double x, double y) { return {kind, {x, y}}; }
// The position stays at its default, and the test compares it for key events as well, so the
// translation must not fill one in.
InputEvent pressed(Key which, bool alt = false) { return {Kind::Key, {}, {which, alt}}; }
InputEvent plain(Kind kind) { return {kind, {}}; }

struct EventCase {
  std::string name;
  SDL_Event event;
  // Empty means the game must see nothing of the event.
  std::optional<InputEvent> expected;
};

// Builds the table anew for each caller. Held keys differ by purpose: a repeated arrow still
// counts, so focus can walk on, while repeated Escape, Return and Space give nothing, so holding
// one acts once. Rows with an empty result are as important as the others, since they pin what
// must be left out, such as the second of the two events SDL sends for one resize.
std::vector<EventCase> cases() {
  return {
      {"left_press", mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
       pointer(Kind::PointerPress, 10, 20)},
      {"right_press_counts_too", mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6),
       pointer(Kind::PointerPress, 5, 6)},
      {"left_release", mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 799, 599),
       pointer(Kind::PointerRelease, 799, 599)},
      {"press_made_up_from_a_touch",
       mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 2, SDL_TOUCH_MOUSEID), std::nullopt},
      {"release_made_up_from_a_touch",
       mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 2, SDL_TOUCH_MOUSEID), std::nullopt},
      {"move", motion(300, 400), pointer(Kind::PointerMove, 300, 400)},
      {"move_made_up_from_a_touch", motion(3, 4, SDL_TOUCH_MOUSEID), std::nullopt},
      {"wheel", of_type(SDL_MOUSEWHEEL), std::nullopt},
      // A finger's place is a fraction of the window; the game works in window pixels.
      {"finger_down", finger(SDL_FINGERDOWN, 0.5f, 0.25f), pointer(Kind::PointerPress, 400, 150)},
      {"finger_up", finger(SDL_FINGERUP, 1.0f, 0.0f), pointer(Kind::PointerRelease, 800, 0)},
      {"finger_motion", finger(SDL_FINGERMOTION, 0.5f, 0.5f), std::nullopt},
      {"escape", key(SDLK_ESCAPE), pressed(Key::Escape)},
      {"f11", key(SDLK_F11), pressed(Key::F11)},
      {"left", key(SDLK_LEFT), pressed(Key::Left)},
      {"right", key(SDLK_RIGHT), pressed(Key::Right)},
      {"up", key(SDLK_UP), pressed(Key::Up)},
      {"down", key(SDLK_DOWN), pressed(Key::Down)},
      {"return", key(SDLK_RETURN), pressed(Key::Return)},
      {"keypad_enter_is_return", key(SDLK_KP_ENTER), pressed(Key::Return)},
      {"space", key(SDLK_SPACE), pressed(Key::Space)},
      {"left_alt_return", key(SDLK_RETURN, KMOD_LALT), pressed(Key::Return, true)},
      {"right_alt_return", key(SDLK_RETURN, KMOD_RALT), pressed(Key::Return, true)},
      {"alt_with_num_lock_on", key(SDLK_RETURN, KMOD_LALT | KMOD_NUM), pressed(Key::Return, true)},
      {"shift_and_ctrl_are_not_alt", key(SDLK_RETURN, KMOD_LSHIFT | KMOD_LCTRL),
       pressed(Key::Return)},
      {"num_lock_is_not_alt", key(SDLK_SPACE, KMOD_NUM | KMOD_CAPS), pressed(Key::Space)},
      {"held_arrow_walks_on", key(SDLK_DOWN, KMOD_NONE, 1), pressed(Key::Down)},
      {"held_escape_once_only", key(SDLK_ESCAPE, KMOD_NONE, 1), std::nullopt},
      {"held_return_once_only", key(SDLK_RETURN, KMOD_NONE, 1), std::nullopt},
      {"held_space_once_only", key(SDLK_SPACE, KMOD_NONE, 1), std::nullopt},
      {"key_the_game_does_not_answer", key(SDLK_a), std::nullopt},
      {"key_release", key(SDLK_ESCAPE, KMOD_NONE, 0, SDL_KEYUP), std::nullopt},
      {"text_input", of_type(SDL_TEXTINPUT), std::nullopt},
      // SDL sends both for one resize; one Resized is enough.
      {"size_changed", window(SDL_WINDOWEVENT_SIZE_CHANGED), plain(Kind::Resized)},
      {"resized", window(SDL_WINDOWEVENT_RESIZED), std::nullopt},
      {"exposed", window(SDL_WINDOWEVENT_EXPOSED), plain(Kind::Exposed)},
      {"mouse_leaves", window(SDL_WINDOWEVENT_LEAVE), plain(Kind::PointerLeave)},
      {"mouse_enters", window(SDL_WINDOWEVENT_ENTER), std::nullopt},
      {"focus_lost", window(SDL_WINDOWEVENT_FOCUS_LOST), plain(Kind::FocusLost)},
      {"focus_gained", window(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},
      {"minimised", window(SDL_WINDOWEVENT_MINIMIZED), plain(Kind::Hidden)},
      {"hidden", window(SDL_WINDOWEVENT_HIDDEN), plain(Kind::Hidden)},
      {"restored", window(SDL_WINDOWEVENT_RESTORED), plain(Kind::Shown)},
      {"shown", window(SDL_WINDOWEVENT_SHOWN), plain(Kind::Shown)},
      {"moved", window(SDL_WINDOWEVENT_MOVED), std::nullopt},
      {"close_button", window(SDL_WINDOWEVENT_CLOSE), std::nullopt},  // SDL follows with a quit
      {"render_targets_reset", of_type(SDL_RENDER_TARGETS_RESET), plain(Kind::Exposed)},
      {"render_device_reset", of_type(SDL_RENDER_DEVICE_RESET), plain(Kind::Exposed)},
      {"quit", of_type(SDL_QUIT), plain(Kind::Quit)},
  };
}

TEST(SdlEvents, EachEventBecomesTheGamesInputOrNothing) {
  for (const EventCase& c : cases()) {
    SCOPED_TRACE(c.name);
    const std::optional<InputEvent> got = to_input_event(c.event, kWindow);
    // Has to be an ASSERT, because both optionals are read below once `got` holds a value. A
    // mismatch ends the test at that row, and the trace names it.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->kind, c.expected->kind);
    // Compared for kinds without a place too, where both sides must hold the default position.
    EXPECT_EQ(got->pos, c.expected->pos);
    // The press has meaning for Key events alone, so other kinds are not held to a value there.
    if (got->kind == Kind::Key) {
      EXPECT_EQ(got->press, c.expected->press);
    }
  }
}

// What SDL is told to drop never reaches the translation: every event the game takes must
// stay queued, while a wheel or a sliding finger must not wake an idle game.
TEST(SdlEvents, OnlyEventsTheGameNeverTakesAreDropped) {
  // Works on whole event types, so a type must stay on if even one row of it is wanted. Moving the
  // window gives the game nothing, yet it shares its type with the resize.
  ignore_unused_events();
  for (const EventCase& c : cases()) {
    SCOPED_TRACE(c.name);
    if (c.expected) {
      // SDL_QUERY reads the state without changing it. Rows that expect nothing are skipped, as
      // their type may still be needed by another row.
      EXPECT_EQ(SDL_EventState(c.event.type, SDL_QUERY), SDL_ENABLE);
    }
  }
  // An ignored type is never queued, so it cannot end a wait for events.
  EXPECT_EQ(SDL_EventState(SDL_MOUSEWHEEL, SDL_QUERY), SDL_IGNORE);
  EXPECT_EQ(SDL_EventState(SDL_FINGERMOTION, SDL_QUERY), SDL_IGNORE);
  for (const Uint32 type :
       {SDL_MOUSEWHEEL, SDL_FINGERMOTION, SDL_KEYUP, SDL_TEXTINPUT, SDL_TEXTEDITING}) {
    SDL_EventState(type, SDL_ENABLE);  // SDL's state is the process's; other tests start clean
  }
}

}  // namespace
}  // namespace platform::sdl
