#pragma once
// SDL_ttf, started by the first holder and stopped with the last, so the window and the
// software rasterizer can come and go in any order.

namespace platform::sdl {

class MediaLibraries {
 public:
  MediaLibraries();
  ~MediaLibraries();
  MediaLibraries(const MediaLibraries&) = delete;
  MediaLibraries& operator=(const MediaLibraries&) = delete;

  /// False when the font library could not start; text is then not drawn.
  bool fonts_ok() const { return fonts_ok_; }

 private:
  bool fonts_ok_ = false;
};

}  // namespace platform::sdl
