#pragma once
// The size a window really has on screen. SDL's can be only the size it asked for: on X11
// without a window manager, nothing carries out a fullscreen request, yet SDL reports the
// display's size from then on while the window keeps its own. So the X server is asked,
// and its notices of a new size are let through to the event queue, since SDL drops those
// that match a size it had assumed. Elsewhere SDL's size is the window's.
//
//   start_size_notices(window);   // SDL_SYSWMEVENTs now and then: ask again then
//   const PixelSize size = real_window_size(window);
#include <SDL.h>

#include "platform/core/window_state.h"

namespace platform::sdl {

/// The window's size in window pixels, as the display server has it now.
PixelSize real_window_size(SDL_Window* window);

/// Lets the X server's notices that `window` was resized reach the queue, as
/// SDL_SYSWMEVENTs; no other raw event of the server does. Until stop_size_notices().
void start_size_notices(SDL_Window* window);
void stop_size_notices();

}  // namespace platform::sdl
