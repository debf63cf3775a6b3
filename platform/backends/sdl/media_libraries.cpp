#include "platform/backends/sdl/media_libraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

namespace platform::sdl {
namespace {

// Only the main thread makes and drops holders.
int holders = 0;

}  // namespace

MediaLibraries::MediaLibraries() {
  if (holders++ == 0) {
    constexpr int kFormats = IMG_INIT_JPG | IMG_INIT_PNG;
    if ((IMG_Init(kFormats) & kFormats) != kFormats) {
      std::fprintf(stderr, "memory-run: image decoders incomplete: %s\n", IMG_GetError());
    }
  }
  // TTF_Init counts its own callers, so each holder pairs it with a TTF_Quit.
  fonts_ok_ = TTF_Init() == 0;
  if (!fonts_ok_) std::fprintf(stderr, "memory-run: no font engine: %s\n", TTF_GetError());
}

MediaLibraries::~MediaLibraries() {
  if (fonts_ok_) TTF_Quit();
  if (--holders == 0) IMG_Quit();
}

}  // namespace platform::sdl
