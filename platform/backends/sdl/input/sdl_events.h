#pragma once
// SDL's events as the game's input: presses and releases of any mouse button or touch
// finger, the mouse's moves, the keys the game answers, and the window's own changes.
#include <SDL.h>

#include <optional>

#include "platform/core/input_event.h"

namespace platform::sdl {

/// Nothing for events the game does not take, among them the mouse events SDL makes up
/// from touches, which would count every tap twice.
std::optional<InputEvent> to_input_event(const SDL_Event& event, Vec2 window_size);

/// Stops SDL queueing what the game never reads, so moving the mouse over an idle game
/// does not wake it.
void ignore_unused_events();

}  // namespace platform::sdl
