#include "platform/backends/sdl/png_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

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

namespace {

// The encoder writes into memory: the file itself is then written with plain system calls,
// so that every failure on the way (a full disk, a device that takes nothing) is seen.
std::size_t append_to_string(SDL_RWops* stream, const void* bytes, std::size_t size,
                             std::size_t count) {
  auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
  out->append(static_cast<const char*>(bytes), size * count);
  return count;
}

bool encode_png(SDL_Surface* surface, std::string& out) {
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) return false;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &out;
  stream->size = [](SDL_RWops* s) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(s->hidden.unknown.data1)->size());
  };
  stream->seek = [](SDL_RWops* s, Sint64, int) -> Sint64 { return s->size(s); };
  stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
  stream->write = append_to_string;
  stream->close = [](SDL_RWops* s) {
    SDL_FreeRW(s);
    return 0;
  };
  const bool encoded = IMG_SavePNG_RW(surface, stream, 0) == 0;
  SDL_FreeRW(stream);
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

bool write_png(SDL_Surface* surface, const std::string& file) {
  if (!writable_png_target(file)) return false;
  std::string bytes;
  if (!encode_png(surface, bytes)) {
    errno = EIO;
    return false;
  }
  return replace_file(file, bytes);
}

}  // namespace platform::sdl
