/*
 * Turns a canvas into a JPEG or PNG file by wrapping its RGBA bytes in an SDL surface and letting
 * SDL_image encode that to the temporary path replace_file hands to the callback.
 */
#include "image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "output_file.h"

namespace make_assets {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

bool save_image(const Canvas& canvas, ImageFormat format, const std::filesystem::path& path,
                std::string& error) {
  // At four bytes a pixel a row is width * 4 bytes, and SDL_PIXELFORMAT_RGBA32 means R, G, B, A in
  // memory order on either endianness.
  std::vector<std::uint8_t> pixels = canvas.to_rgba8();
  // The surface borrows `pixels`, which outlives it.
  const std::unique_ptr<SDL_Surface, SurfaceFree> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), canvas.width(), canvas.height(), 32,
                                         canvas.width() * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    error = std::string("cannot make an image surface: ") + SDL_GetError();
    return false;
  }
  return replace_file(
      path,
      [&](const std::filesystem::path& temporary, std::string& why) {
        const std::string file = temporary.string();
        const int rc = format == ImageFormat::kJpeg
                           ? IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality)
                           : IMG_SavePNG(surface.get(), file.c_str());
        // The message names the final path, not the temporary one the encoder was given.
        if (rc != 0) why = "cannot write " + path.string() + ": " + SDL_GetError();
        return rc == 0;
      },
      error);
}

}  // namespace make_assets
