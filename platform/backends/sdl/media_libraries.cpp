#include "platform/backends/sdl/media_libraries.h"

#include <SDL_ttf.h>

#include <cstdio>

namespace platform::sdl {

MediaLibraries::MediaLibraries() {
  // TTF_Init counts its own callers, so each holder pairs it with a TTF_Quit.
  fonts_ok_ = TTF_Init() == 0;
  if (!fonts_ok_) std::fprintf(stderr, "memory-run: no font engine: %s\n", TTF_GetError());
}

MediaLibraries::~MediaLibraries() {
  if (fonts_ok_) TTF_Quit();
}

}  // namespace platform::sdl
