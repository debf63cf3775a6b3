#include "platform/backends/sdl/image_cache.h"

#include <SDL_image.h>

#include <cstdio>

namespace platform::sdl {

bool ImageCache::preload(SDL_Renderer* renderer, const std::string& path) {
  return get(renderer, path) != nullptr;
}

namespace {

constexpr Color kWhite{255, 255, 255, 255};

bool is_white(Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255; }

// Multiplies every pixel's colour by the tint, once; false when the copy cannot be made.
SurfacePtr tinted(SDL_Surface* surface, Color tint) {
  SurfacePtr copy{SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)};
  if (!copy || SDL_LockSurface(copy.get()) != 0) return nullptr;
  for (int y = 0; y < copy->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
    for (int x = 0; x < copy->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 r = ((p >> 16) & 0xff) * tint.r / 255;
      const Uint32 g = ((p >> 8) & 0xff) * tint.g / 255;
      const Uint32 b = (p & 0xff) * tint.b / 255;
      row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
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
  if (!is_white(tint)) {
    surface = tinted(surface.get(), tint);
    if (!surface) {
      std::fprintf(stderr, "memory-run: cannot tint image %s: %s\n", path.c_str(), SDL_GetError());
      return nullptr;
    }
    // The copy has an alpha channel; a picture that had none stays a plain copy to draw.
    if (!had_alpha)
      surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB888, 0));
    if (!surface) return nullptr;
  }
  TexturePtr texture{SDL_CreateTextureFromSurface(renderer, surface.get())};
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
