#include "platform/backends/sdl/png_file.h"

#include <SDL_image.h>

#include <cassert>
#include <cstdio>
#include <cstring>

#include "platform/backends/sdl/sdl_handles.h"

namespace platform::sdl {

std::optional<PixelImage> read_image(const std::string& file) {
  const SurfacePtr loaded{IMG_Load(file.c_str())};
  const SurfacePtr rgba{loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                               : nullptr};
  if (!rgba) {
    std::fprintf(stderr, "memory-run: cannot read image %s: %s\n", file.c_str(), SDL_GetError());
    return std::nullopt;
  }
  PixelImage image{rgba->w, rgba->h, {}};
  image.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
  const auto width = static_cast<std::size_t>(rgba->w);
  const auto pitch = static_cast<std::size_t>(rgba->pitch);
  for (std::size_t y = 0; y < static_cast<std::size_t>(rgba->h); ++y) {
    std::memcpy(&image.pixels[y * width], bytes + y * pitch, width * sizeof(Color));
  }
  return image;
}

bool write_png(const PixelImage& image, const std::string& file) {
  static_assert(sizeof(Color) == 4, "pixels are handed to SDL as RGBA bytes");
  assert(image.pixels.size() ==
             static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) &&
         "a PixelImage needs width * height pixels");
  // SDL only reads through the pointer here, in IMG_SavePNG.
  auto* pixels = const_cast<Color*>(image.pixels.data());
  const SurfacePtr surface{SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32)};
  if (!surface) {
    std::fprintf(stderr, "memory-run: cannot write PNG %s: %s\n", file.c_str(), SDL_GetError());
    return false;
  }
  return write_png(surface.get(), file);
}

bool write_png(SDL_Surface* surface, const std::string& file) {
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    std::fprintf(stderr, "memory-run: cannot write PNG %s: %s\n", file.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace platform::sdl
