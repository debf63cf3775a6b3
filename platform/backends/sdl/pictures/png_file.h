#pragma once
// PNG files as plain RGBA pixels, for checks and tools that must not include SDL
// themselves, and the one place the backend writes its screenshots.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/window_state.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform::sdl {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;  // row by row from the top

  Color at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

/// A JPEG or PNG file's pixels; nothing (and one stderr line) when it cannot be decoded.
std::optional<PixelImage> read_image(const std::string& file);
bool write_png(const PixelImage& image, const std::string& file);
/// Whether `file` names a place a PNG may go: no NUL byte, and no other kind of file than a
/// regular one in its place. False with errno set when not.
bool writable_png_target(const std::string& file);
/// Fills `row` (width * 4 bytes, RGBA) with row `y`, asked top to bottom; false gives up.
using RowSource = std::function<bool(int y, unsigned char* row)>;
/// Encodes the rows, one at a time, into a temporary file renamed over `file` once whole;
/// false with errno set, and nothing changed at `file`, when it cannot be written. Holds a
/// row and the compressor's state, never the whole picture.
bool write_png_rows(const std::string& file, int width, int height, const RowSource& rows);
/// The surface's pixels, as write_png_rows writes them.
bool write_png(SDL_Surface* surface, const std::string& file);
/// What the renderer has drawn, read back a band of rows at a time; no more of it than
/// `shown` (in pixels) when given, the part a window smaller than its renderer shows.
bool write_png(SDL_Renderer* renderer, const std::string& file,
               std::optional<PixelSize> shown = std::nullopt);

}  // namespace platform::sdl
