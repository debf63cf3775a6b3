#include "platform/backends/sdl/image_cache.h"

#include <SDL_image.h>

#include <cstdio>

namespace platform::sdl {

bool ImageCache::preload(SDL_Renderer* renderer, const std::string& path) {
  return get(renderer, path) != nullptr;
}

SDL_Texture* ImageCache::get(SDL_Renderer* renderer, const std::string& path) {
  if (const auto found = textures_.find(path); found != textures_.end()) return found->second.get();
  if (failed_.contains(path)) return nullptr;
  TexturePtr texture = load(renderer, path);
  if (!texture) {
    failed_.insert(path);
    return nullptr;
  }
  return textures_.emplace(path, std::move(texture)).first->second.get();
}

TexturePtr ImageCache::load(SDL_Renderer* renderer, const std::string& path) const {
  const std::string file = (asset_root_ / path).string();
  const SurfacePtr surface{IMG_Load(file.c_str())};
  if (!surface) {
    std::fprintf(stderr, "memory-run: cannot load image %s: %s\n", path.c_str(), IMG_GetError());
    return nullptr;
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
