#include "platform/backends/sdl/image_cache.h"

#include <SDL_image.h>

#include <array>
#include <cstdio>

namespace platform::sdl {

bool ImageCache::preload(SDL_Renderer* renderer, const std::string& path) {
  return get(renderer, path) != nullptr;
}

namespace {

constexpr Color kWhite{255, 255, 255, 255};

bool is_white(Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255; }

using ChannelTable = std::array<Uint8, 256>;

// value * by / 255 for every byte value: a look-up per channel instead of a division.
ChannelTable times(Uint8 by) {
  ChannelTable table{};
  for (unsigned value = 0; value < 256; ++value)
    table[value] = static_cast<Uint8>(value * by / 255);
  return table;
}

// A JPEG's 24-bit pixels as a texture in the four bytes the window's surface holds (RGB888
// on a 24-bit display), tinted, written in one pass straight into the texture. SDL's own
// 24-to-32-bit conversion, and a surface between, took ~10 ms and 3.5 MiB of a 1280x720
// backdrop before the first frame; drawing it is then a plain copy.
TexturePtr widened(SDL_Renderer* renderer, SDL_Surface* surface, Color tint) {
  TexturePtr texture{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                       SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h)};
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
  const ChannelTable red = times(tint.r);
  const ChannelTable green = times(tint.g);
  const ChannelTable blue = times(tint.b);
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const Uint8* from = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
    for (int x = 0; x < surface->w; ++x, from += 3) {
      to[x] = 0xff000000u | Uint32{red[from[0]]} << 16 | Uint32{green[from[1]]} << 8 |
              Uint32{blue[from[2]]};
    }
  }
  SDL_UnlockSurface(surface);
  SDL_UnlockTexture(texture.get());
  return texture;
}

// Any other picture tinted: a copy in ARGB8888, its colours multiplied once.
SurfacePtr tinted(SDL_Surface* surface, Color tint) {
  SurfacePtr copy{SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)};
  if (!copy || SDL_LockSurface(copy.get()) != 0) return nullptr;
  const ChannelTable red = times(tint.r);
  const ChannelTable green = times(tint.g);
  const ChannelTable blue = times(tint.b);
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
    for (int x = 0; x < copy->w; ++x) {
      const Uint32 p = row[x];
      row[x] = (p & 0xff000000u) | Uint32{red[(p >> 16) & 0xff]} << 16 |
               Uint32{green[(p >> 8) & 0xff]} << 8 | Uint32{blue[p & 0xff]};
    }
  }
  SDL_UnlockSurface(copy.get());
  return copy;
}

}  // namespace

SDL_Texture* ImageCache::get(SDL_Renderer* renderer, const std::string& path) {
  return get(renderer, path, kWhite);
}

SDL_Texture* ImageCache::get(SDL_Renderer* renderer, const std::string& path, Color tint) {
  const std::string key = is_white(tint)
                              ? path
                              : path + "#" + std::to_string(tint.r) + "," + std::to_string(tint.g) +
                                    "," + std::to_string(tint.b);
  if (const auto found = textures_.find(key); found != textures_.end()) return found->second.get();
  if (failed_.contains(path)) return nullptr;
  TexturePtr texture = load(renderer, path, tint);
  if (!texture) {
    failed_.insert(path);
    return nullptr;
  }
  return textures_.emplace(key, std::move(texture)).first->second.get();
}

TexturePtr ImageCache::load(SDL_Renderer* renderer, const std::string& path, Color tint) const {
  const std::string file = (asset_root_ / path).string();
  SurfacePtr surface{IMG_Load(file.c_str())};
  if (!surface) {
    std::fprintf(stderr, "memory-run: cannot load image %s: %s\n", path.c_str(), IMG_GetError());
    return nullptr;
  }
  const bool had_alpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
  TexturePtr texture;
  if (surface->format->format == SDL_PIXELFORMAT_RGB24)
    texture = widened(renderer, surface.get(), tint);
  if (!texture && !is_white(tint)) {
    surface = tinted(surface.get(), tint);
    // The copy has an alpha channel; a picture that had none stays a plain copy to draw.
    if (surface && !had_alpha)
      surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB888, 0));
  }
  if (!surface) {
    std::fprintf(stderr, "memory-run: cannot convert image %s: %s\n", path.c_str(), SDL_GetError());
    return nullptr;
  }
  if (!texture) texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
  if (!texture) {
    std::fprintf(stderr, "memory-run: cannot load image %s: %s\n", path.c_str(), SDL_GetError());
    return nullptr;
  }
  // Cards are drawn smaller and larger than their files; nearest sampling would shimmer.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace platform::sdl
