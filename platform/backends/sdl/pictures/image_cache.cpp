#include "platform/backends/sdl/pictures/image_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/backends/sdl/pictures/rounded_corners.h"
#include "platform/core/diagnostics.h"

namespace platform::sdl {
namespace {

bool is_white(Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255; }

std::string key_of(const std::string& path, Color tint, double corner_share) {
  std::string tinted = is_white(tint) ? path
                                      : path + "#" + std::to_string(tint.r) + "," +
                                            std::to_string(tint.g) + "," + std::to_string(tint.b);
  if (corner_share <= 0) return tinted;
  return tinted + "~" + std::to_string(corner_share);
}

// A picture drawn this much larger than it is kept, and with more detail to be had, is
// decoded again; a file this much smaller than it is drawn gives way to a larger copy. Less
// would re-decode a card at every frame of its lift as it turns (6%).
constexpr double kRemakeGrowth = 1.1;

bool wants_more(int kept, int drawn) { return drawn > kept * kRemakeGrowth; }

bool covers(const ImageShape& file, DrawnSize drawn) {
  return !wants_more(file.width, drawn.width) && !wants_more(file.height, drawn.height);
}

// The larger copies of each picture the asset generator paints; a user's own pictures may
// have none.
constexpr int kCopyScales[] = {2, 3};

// Packed pixels as SDL names them: the colour bytes of its RGB888 words, in memory order.
constexpr Uint32 kPackedFormat =
    SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_BGR24 : SDL_PIXELFORMAT_RGB24;

std::string copy_path(const std::string& path, int scale) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  const std::size_t at =
      dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path.size() : dot;
  return path.substr(0, at) + "@" + std::to_string(scale) + "x" + path.substr(at);
}

// The longest run of rows whose every pixel is opaque.
OpaqueRows opaque_band(int width, int height, const PixelRows& rows) {
  OpaqueRows best;
  int run_from = 0;
  const auto end_run = [&](int at) {
    if (at - run_from > best.to - best.from) best = {run_from, at};
    run_from = at + 1;
  };
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(rows.first + y * rows.pitch);
    if (!std::all_of(row, row + width, [](std::uint32_t pixel) { return pixel >> 24 == 0xffu; }))
      end_run(y);
  }
  end_run(height);
  return best;
}

void tell_failed(const std::string& file, const std::string& why) {
  platform::warn(platform::formatted("cannot load image %s: %s", file.c_str(), why.c_str()));
}

}  // namespace

bool ImageCache::preload(const std::string& path) {
  if (failed_.contains(path)) return false;
  std::vector<unsigned char> bytes;
  std::string error;
  ImageShape shape;
  if (read_file((asset_root_ / path).string(), bytes, error) && read_shape(bytes, shape, error)) {
    return true;
  }
  fail(path, error);
  return false;
}

const Picture* ImageCache::get(SDL_Renderer* renderer, const std::string& path, Color tint,
                               DrawnSize drawn, double corner_share, bool packable) {
  const std::string key = key_of(path, tint, corner_share);
  ++draws_;
  if (const auto found = textures_.find(key); found != textures_.end()) {
    Entry& entry = found->second;
    const Picture& held = entry.picture;
    entry.drawn_at = draws_;
    const bool grown = !entry.whole && (wants_more(held.width, drawn.width) ||
                                        wants_more(held.height, drawn.height));
    const bool shrunk = entry.resizes_seen != resizes_ && drawn.width > 0 && drawn.height > 0 &&
                        wants_more(drawn.width, held.width) &&
                        wants_more(drawn.height, held.height);
    // Packed pixels are copied at their own size only.
    const bool unpacked =
        held.packed && (!packable || drawn.width != held.width || drawn.height != held.height);
    entry.resizes_seen = resizes_;
    // Made anew from the file; should that fail, the one held still serves, and the file is
    // not read again at every draw.
    if ((grown || shrunk || unpacked) && !failed_.contains(path)) {
      Entry remade;
      if (load(renderer, path, key, tint, drawn, corner_share, packable, remade)) {
        held_bytes_ -= entry.bytes;
        entry = std::move(remade);
        entry.drawn_at = draws_;
        entry.resizes_seen = resizes_;
      }
    }
    return &entry.picture;
  }
  if (failed_.contains(path)) return nullptr;
  Entry entry;
  if (!load(renderer, path, key, tint, drawn, corner_share, packable, entry)) return nullptr;
  entry.drawn_at = draws_;
  entry.resizes_seen = resizes_;
  return &textures_.emplace(key, std::move(entry)).first->second.picture;
}

void ImageCache::drop_textures() {
  textures_.clear();
  held_bytes_ = 0;
}

bool ImageCache::make_room(std::size_t bytes, const std::string& keep) {
  while (held_bytes_ + bytes > kMaxHeldBytes) {
    auto oldest = textures_.end();
    for (auto each = textures_.begin(); each != textures_.end(); ++each) {
      if (each->first == keep) continue;
      if (oldest == textures_.end() || each->second.drawn_at < oldest->second.drawn_at)
        oldest = each;
    }
    if (oldest == textures_.end()) return false;
    held_bytes_ -= oldest->second.bytes;
    textures_.erase(oldest);
  }
  return true;
}

std::vector<ImageCache::Source>& ImageCache::sources_of(const std::string& path,
                                                        const ImageShape& own) {
  if (const auto found = sources_.find(path); found != sources_.end()) return found->second;
  std::vector<Source> sources{{path, own}};
  for (const int scale : kCopyScales) {
    Source copy{copy_path(path, scale), {}};
    std::vector<unsigned char> bytes;
    std::string ignored;
    // A copy that is missing, damaged or no larger is passed over without a word: the
    // picture's own file serves.
    if (read_file((asset_root_ / copy.path).string(), bytes, ignored) &&
        read_shape(bytes, copy.shape, ignored) && copy.shape.width > sources.back().shape.width &&
        copy.shape.height > sources.back().shape.height) {
      sources.push_back(std::move(copy));
    }
  }
  return sources_.emplace(path, std::move(sources)).first->second;
}

void ImageCache::fail(const std::string& path, const std::string& why) {
  failed_.insert(path);
  tell_failed(path, why);
}

bool ImageCache::load(SDL_Renderer* renderer, const std::string& path, const std::string& key,
                      Color tint, DrawnSize drawn, double corner_share, bool packable,
                      Entry& entry) {
  std::string error;
  std::vector<unsigned char> bytes;
  ImageShape own;
  if (!read_file((asset_root_ / path).string(), bytes, error) || !read_shape(bytes, own, error)) {
    fail(path, error);
    return false;
  }
  bool largest = false;
  if (!covers(own, drawn)) {
    // The smallest copy that holds the drawn size, else the largest. A copy whose header
    // passed but whose pixels do not decode is told once and dropped from the list, so the
    // next draw neither reads it again nor tells it again, and the picture comes from the
    // files that work.
    std::vector<Source>& sources = sources_of(path, own);
    while (sources.size() > 1) {
      std::size_t pick = 1;
      while (pick + 1 < sources.size() && !covers(sources[pick].shape, drawn)) ++pick;
      std::vector<unsigned char> copy;
      DrawnSize in_eighths = drawn;
      in_eighths.in_eighths = true;
      if (read_file((asset_root_ / sources[pick].path).string(), copy, error) &&
          decode_into(renderer, copy, key, tint, in_eighths, corner_share, packable, entry,
                      error)) {
        entry.whole = pick + 1 == sources.size() &&
                      entry.picture.width == sources[pick].shape.width &&
                      entry.picture.height == sources[pick].shape.height;
        return true;
      }
      tell_failed(sources[pick].path, error);
      sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    largest = true;
  }
  if (!decode_into(renderer, bytes, key, tint, drawn, corner_share, packable, entry, error)) {
    fail(path, error);
    return false;
  }
  entry.whole = largest && entry.picture.width == own.width && entry.picture.height == own.height;
  return true;
}

// Room for a picture of `shape` in `layout`, in `entry`: a texture, locked, or packed
// pixels. Empty rows, `error` set, when there is none. Corners to be cut need alpha.
PixelRows ImageCache::hold(SDL_Renderer* renderer, const std::string& key, const ImageShape& shape,
                           PixelLayout layout, bool rounded, Entry& entry, std::string& error) {
  const std::size_t bytes =
      static_cast<std::size_t>(bytes_per_pixel(layout)) * shape.width * shape.height;
  if (!make_room(bytes, key)) {
    error = "all pictures together would pass " + std::to_string(kMaxHeldBytes >> 20) + " MiB";
    return {};
  }
  Picture& picture = entry.picture;
  const bool opaque = shape.opaque && !rounded;
  void* pixels = nullptr;
  int pitch = 0;
  if (layout == PixelLayout::Packed) {
    picture.packed.reset(
        SDL_CreateRGBSurfaceWithFormat(0, shape.width, shape.height, 24, kPackedFormat));
    if (picture.packed) {
      pixels = picture.packed->pixels;
      pitch = picture.packed->pitch;
    }
  } else {
    picture.texture.reset(
        SDL_CreateTexture(renderer, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_STREAMING, shape.width, shape.height));
    if (picture.texture && SDL_LockTexture(picture.texture.get(), nullptr, &pixels, &pitch) != 0)
      pixels = nullptr;
  }
  if (pixels == nullptr) {
    error = SDL_GetError();
    picture = {};
    return {};
  }
  picture.width = shape.width;
  picture.height = shape.height;
  picture.opaque = opaque;
  entry.bytes = bytes;
  return {static_cast<unsigned char*>(pixels), pitch};
}

// Decoded straight into the texture's own pixels, in the four bytes the window's surface
// holds (RGB888 on a 24-bit display) and tinted on the way: one copy of the picture ever,
// and drawing it is then a plain copy. An opaque picture gets a format without alpha, so it
// is drawn without blending, unless its corners are to be cut. One that is also `packable`
// and kept at exactly the size it is drawn comes in three bytes a pixel instead.
bool ImageCache::decode_into(SDL_Renderer* renderer, const std::vector<unsigned char>& bytes,
                             const std::string& key, Color tint, DrawnSize drawn,
                             double corner_share, bool packable, Entry& entry, std::string& error) {
  const bool rounded = corner_share > 0;
  ImageShape file;
  if (!read_shape(bytes, file, error)) return false;
  // Packed only where it is kept at the size it is drawn: it is never stretched.
  const ImageShape kept = kept_shape(file, drawn);
  const bool at_size = kept.width == drawn.width && kept.height == drawn.height;
  const PixelLayout layout =
      packable && file.opaque && !rounded && at_size ? PixelLayout::Packed : PixelLayout::Native;
  PixelRows rows{};
  const auto into_picture = [&](const ImageShape& shape, PixelLayout given) {
    rows = hold(renderer, key, shape, given, rounded, entry, error);
    return rows;
  };
  const bool decoded = decode_image(bytes, layout, tint, into_picture, error, drawn);
  Picture& picture = entry.picture;
  if (decoded) {
    if (rounded) round_corners(rows, picture.width, picture.height, corner_share * picture.width);
    picture.opaque_rows = picture.opaque ? OpaqueRows{0, picture.height}
                                         : opaque_band(picture.width, picture.height, rows);
  }
  if (picture.texture) SDL_UnlockTexture(picture.texture.get());
  if (!decoded) {
    entry = {};
    return false;
  }
  held_bytes_ += entry.bytes;
  if (picture.texture) {
    // Cards are drawn smaller and larger than their files; nearest sampling would shimmer.
    SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
  }
  return true;
}

}  // namespace platform::sdl
