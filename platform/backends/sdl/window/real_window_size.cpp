#include "platform/backends/sdl/window/real_window_size.h"

// Xlib comes with it, kept to this file: its macros (None, Status, Bool) clash elsewhere.
#include <SDL_syswm.h>

namespace platform::sdl {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The X window whose notices pass: set before the filter is, and only read while it is,
// on whichever thread pushes an event.
::Window g_watched = 0;

int pass_size_notices(void* /*unused*/, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  const SDL_SysWMmsg* message = event->syswm.msg;
  return message != nullptr && message->subsystem == SDL_SYSWM_X11 &&
                 message->msg.x11.event.type == ConfigureNotify &&
                 message->msg.x11.event.xconfigure.window == g_watched
             ? 1
             : 0;
}

bool x11_info(SDL_Window* window, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}
#endif

}  // namespace

PixelSize real_window_size(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  if (x11_info(window, info)) {
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height,
                     &border, &depth) != 0)
      return {static_cast<int>(width), static_cast<int>(height)};
  }
#endif
  PixelSize size;
  SDL_GetWindowSize(window, &size.width, &size.height);
  return size;
}

void start_size_notices([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  if (!x11_info(window, info)) return;
  g_watched = info.info.x11.window;
  SDL_SetEventFilter(pass_size_notices, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#endif
}

void stop_size_notices() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
  SDL_SetEventFilter(nullptr, nullptr);
}

}  // namespace platform::sdl
