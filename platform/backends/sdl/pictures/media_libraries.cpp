/*
 * Shares one FreeType library among counted holders; FT_Done_FreeType is its deleter, so it runs
 * once the last copy is gone.
 */
#include "platform/backends/sdl/pictures/media_libraries.h"

#include <cstdio>

#include "platform/core/diagnostics.h"

namespace platform::sdl {
namespace {

// Only the main thread makes and drops holders.
int holders = 0;
std::shared_ptr<FT_LibraryRec_> font_library;

}  // namespace

MediaLibraries::MediaLibraries() {
  // The count rises even if the start fails, so later holders do not retry until it is back to
  // zero.
  if (holders++ == 0) {
    FT_Library started = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&started); error != 0) {
      platform::warn(platform::formatted("no font engine: FreeType error %d", error));
    } else {
      font_library.reset(started, FT_Done_FreeType);
    }
  }
  fonts_ok_ = font_library != nullptr;
}

MediaLibraries::~MediaLibraries() {
  if (--holders == 0) font_library.reset();
}

std::shared_ptr<FT_LibraryRec_> MediaLibraries::font_engine() { return font_library; }

}  // namespace platform::sdl
