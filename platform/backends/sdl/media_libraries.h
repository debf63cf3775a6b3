#pragma once
// SDL_image and SDL_ttf, started by the first holder and stopped with the last, so the
// window and the software rasterizer can come and go in any order.

namespace platform::sdl {

class MediaLibraries {
 public:
  MediaLibraries();
  ~MediaLibraries();
  MediaLibraries(const MediaLibraries&) = delete;
  MediaLibraries& operator=(const MediaLibraries&) = delete;

  /// False when the font library could not start; images still work, text is not drawn.
  bool fonts_ok() const { return fonts_ok_; }

 private:
  bool fonts_ok_ = false;
};

}  // namespace platform::sdl
