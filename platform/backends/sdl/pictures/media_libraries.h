#pragma once
// FreeType, started by the first holder and stopped with the last, so the window and the
// software rasterizer can come and go in any order.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace platform::sdl {

class MediaLibraries {
 public:
  MediaLibraries();
  ~MediaLibraries();
  MediaLibraries(const MediaLibraries&) = delete;
  MediaLibraries& operator=(const MediaLibraries&) = delete;

  /// False when the font library could not start; text is then not drawn.
  bool fonts_ok() const { return fonts_ok_; }

  /// The process's FreeType while a holder lives, else null. A font keeps its share, so
  /// it may outlive the last holder.
  static std::shared_ptr<FT_LibraryRec_> font_engine();

 private:
  bool fonts_ok_ = false;
};

}  // namespace platform::sdl
