#include "platform/backends/sdl/pictures/png_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backends/sdl/pictures/image_decode.h"
#include "platform/backends/sdl/sdl_handles.h"
#include "platform/core/diagnostics.h"

namespace platform::sdl {

std::optional<PixelImage> read_image(const std::string& file) {
  static_assert(sizeof(Color) == 4, "pixels are decoded as RGBA bytes");
  PixelImage image;
  const auto into_pixels = [&image](const ImageShape& shape, PixelLayout) -> PixelRows {
    image.width = shape.width;
    image.height = shape.height;
    image.pixels.resize(static_cast<std::size_t>(shape.width) *
                        static_cast<std::size_t>(shape.height));
    return {reinterpret_cast<unsigned char*>(image.pixels.data()),
            static_cast<std::ptrdiff_t>(shape.width) * 4};
  };
  std::vector<unsigned char> bytes;
  std::string error;
  if (!read_file(file, bytes, error) ||
      !decode_image(bytes, PixelLayout::Rgba, Color{}, into_pixels, error)) {
    platform::warn(platform::formatted("cannot read image %s: %s", file.c_str(), error.c_str()));
    return std::nullopt;
  }
  return image;
}

namespace {

// Where the encoder's bytes go: straight to the file, so a screenshot holds one row of
// the frame and the compressor's state, never a whole copy of either. Every failure on
// the way (a full disk, a device that takes nothing) is seen.
struct PngOutput {
  int fd = -1;
  int error = 0;  // errno of the first write that failed
};

bool write_all(int fd, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t wrote = ::write(fd, bytes, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (wrote == 0) errno = EIO;
      return false;
    }
    bytes += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
  return true;
}

[[noreturn]] void png_failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void png_warned(png_structp, png_const_charp) {}  // nothing a player could act on

void png_write_bytes(png_structp png, png_bytep bytes, png_size_t size) {
  auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
  if (out->error != 0) return;
  if (!write_all(out->fd, bytes, size)) out->error = errno;
}

void png_flush_nothing(png_structp) {}

// Runs under encode_rows' jump: nothing here may own what a jump out would leak.
bool encode_rows(png_structp png, png_infop info, int width, int height, const RowSource& rows,
                 unsigned char* row) {
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    if (!rows(y, row)) return false;
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

// Encodes the rows into `fd`; false with errno set when a row or a write failed.
bool encode_to(int fd, int width, int height, const RowSource& rows) {
  PngOutput out{fd};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_failed, png_warned);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 4);
  volatile bool encoded = false;
  if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
    png_set_write_fn(png, &out, png_write_bytes, png_flush_nothing);
    encoded = encode_rows(png, info, width, height, rows, row.data());
  }
  png_destroy_write_struct(&png, &info);
  if (out.error != 0) {
    errno = out.error;
    return false;
  }
  if (!encoded) errno = EIO;
  return encoded && out.error == 0;
}

// Beside the target, so the rename stays on one file system.
bool replace_file(const std::string& file, int width, int height, const RowSource& rows) {
  const std::string temp = file + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0 && errno == EEXIST) {
    // Left by an earlier process of the same number that did not live to rename it.
    ::unlink(temp.c_str());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  }
  if (fd < 0) return false;
  bool done = encode_to(fd, width, height, rows) && ::fsync(fd) == 0;
  done = ::close(fd) == 0 && done;
  done = done && ::rename(temp.c_str(), file.c_str()) == 0;
  if (!done) {
    const int why = errno;
    ::unlink(temp.c_str());
    errno = why;
  }
  return done;
}

// The rows of a 32-bit surface as RGBA, alpha 255 where its format has none.
RowSource surface_rows(SDL_Surface* surface) {
  return [surface](int y, unsigned char* row) {
    const auto* from = static_cast<const unsigned char*>(surface->pixels) +
                       static_cast<std::ptrdiff_t>(y) * surface->pitch;
    return SDL_ConvertPixels(surface->w, 1, surface->format->format, from, surface->pitch,
                             SDL_PIXELFORMAT_RGBA32, row, surface->w * 4) == 0;
  };
}

}  // namespace

bool write_png_rows(const std::string& file, int width, int height, const RowSource& rows) {
  if (!writable_png_target(file)) return false;
  if (width <= 0 || height <= 0) {
    errno = EINVAL;
    return false;
  }
  return replace_file(file, width, height, rows);
}

bool writable_png_target(const std::string& file) {
  if (file.empty() || file.find('\0') != std::string::npos) {
    errno = EINVAL;
    return false;
  }
  // Only ever a regular file is replaced: a device, a FIFO or a folder is refused before
  // anything is opened, so nothing can block on it.
  struct stat info {};
  if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  return true;
}

bool write_png(const PixelImage& image, const std::string& file) {
  assert(image.pixels.size() ==
             static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) &&
         "a PixelImage needs width * height pixels");
  return write_png_rows(file, image.width, image.height, [&image](int y, unsigned char* row) {
    std::memcpy(row, &image.pixels[static_cast<std::size_t>(y) * image.width],
                static_cast<std::size_t>(image.width) * 4);
    return true;
  });
}

bool write_png(SDL_Surface* surface, const std::string& file) {
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    errno = EIO;
    return false;
  }
  const bool written = write_png_rows(file, surface->w, surface->h, surface_rows(surface));
  const int why = errno;
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  errno = why;
  return written;
}

bool write_png(SDL_Renderer* renderer, const std::string& file, std::optional<PixelSize> shown) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    errno = EIO;
    return false;
  }
  if (shown) {
    width = std::clamp(shown->width, 1, width);
    height = std::clamp(shown->height, 1, height);
  }
  // Read back a band of rows at a time: a few hundred KiB at any window size.
  constexpr int kBandRows = 16;
  std::vector<unsigned char> band(static_cast<std::size_t>(width) * 4 * kBandRows);
  int band_top = -kBandRows;
  return write_png_rows(file, width, height, [&](int y, unsigned char* row) {
    if (y >= band_top + kBandRows) {
      band_top = y;
      const SDL_Rect rows{0, y, width, std::min(kBandRows, height - y)};
      if (SDL_RenderReadPixels(renderer, &rows, SDL_PIXELFORMAT_RGBA32, band.data(), width * 4) !=
          0)
        return false;
    }
    std::memcpy(row, band.data() + static_cast<std::size_t>(y - band_top) * width * 4,
                static_cast<std::size_t>(width) * 4);
    return true;
  });
}

}  // namespace platform::sdl
