#include "platform/backends/sdl/png_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/backends/sdl/image_decode.h"
#include "platform/backends/sdl/sdl_handles.h"
#include "platform/core/diagnostics.h"

namespace platform::sdl {

std::optional<PixelImage> read_image(const std::string& file) {
  static_assert(sizeof(Color) == 4, "pixels are decoded as RGBA bytes");
  PixelImage image;
  const auto into_pixels = [&image](const ImageShape& shape) -> PixelRows {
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

// The encoder writes into memory: the file itself is then written with plain system calls,
// so that every failure on the way (a full disk, a device that takes nothing) is seen.
bool encode_png(const void* pixels, int width, int height, int pitch, png_uint_32 format,
                std::string& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  // Room for the worst case at once, so the picture is compressed only once.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  out.resize(size);
  // The stride counts components, which are bytes here.
  const bool encoded = png_image_write_to_memory(&image, out.data(), &size, 0, pixels,
                                                 static_cast<png_int_32>(pitch), nullptr) != 0;
  out.resize(encoded ? size : 0);
  return encoded;
}

// The four-byte layouts libpng writes as they lie; any other is converted first.
png_uint_32 png_format_of(Uint32 format) {
  switch (format) {
    case SDL_PIXELFORMAT_RGBA32:
      return PNG_FORMAT_RGBA;
    case SDL_PIXELFORMAT_BGRA32:
      return PNG_FORMAT_BGRA;
    case SDL_PIXELFORMAT_ARGB32:
      return PNG_FORMAT_ARGB;
    case SDL_PIXELFORMAT_ABGR32:
      return PNG_FORMAT_ABGR;
    default:
      return 0;
  }
}

bool encode_png(SDL_Surface* surface, std::string& out) {
  SurfacePtr converted;
  png_uint_32 format = png_format_of(surface->format->format);
  if (format == 0) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return false;
    surface = converted.get();
    format = PNG_FORMAT_RGBA;
  }
  if (SDL_LockSurface(surface) != 0) return false;
  const bool encoded =
      encode_png(surface->pixels, surface->w, surface->h, surface->pitch, format, out);
  SDL_UnlockSurface(surface);
  return encoded;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (wrote == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

// Beside the target, so the rename stays on one file system.
bool replace_file(const std::string& file, std::string_view bytes) {
  const std::string temp = file + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0 && errno == EEXIST) {
    // Left by an earlier process of the same number that did not live to rename it.
    ::unlink(temp.c_str());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  }
  if (fd < 0) return false;
  bool done = write_all(fd, bytes) && ::fsync(fd) == 0;
  done = ::close(fd) == 0 && done;
  done = done && ::rename(temp.c_str(), file.c_str()) == 0;
  if (!done) {
    const int why = errno;
    ::unlink(temp.c_str());
    errno = why;
  }
  return done;
}

template <typename Encode>
bool write_encoded(const std::string& file, const Encode& encode) {
  if (!writable_png_target(file)) return false;
  std::string bytes;
  if (!encode(bytes)) {
    errno = EIO;
    return false;
  }
  return replace_file(file, bytes);
}

}  // namespace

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
  return write_encoded(file, [&image](std::string& out) {
    return encode_png(image.pixels.data(), image.width, image.height, image.width * 4,
                      PNG_FORMAT_RGBA, out);
  });
}

bool write_png(SDL_Surface* surface, const std::string& file) {
  return write_encoded(file, [surface](std::string& out) { return encode_png(surface, out); });
}

}  // namespace platform::sdl
