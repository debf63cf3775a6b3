#include "platform/backends/sdl/image_cache.h"

#include <cstdio>
#include <vector>

#include "platform/backends/sdl/image_decode.h"
#include "platform/core/diagnostics.h"

namespace platform::sdl {

bool ImageCache::preload(SDL_Renderer* renderer, const std::string& path) {
  return get(renderer, path) != nullptr;
}

namespace {

constexpr Color kWhite{255, 255, 255, 255};

bool is_white(Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255; }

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

// Decoded straight into the texture's own pixels, in the four bytes the window's surface
// holds (RGB888 on a 24-bit display) and tinted on the way: one copy of the picture ever,
// and drawing it is then a plain copy. An opaque picture gets a format without alpha, so it
// is drawn without blending.
TexturePtr ImageCache::load(SDL_Renderer* renderer, const std::string& path, Color tint) const {
  std::string error;
  TexturePtr texture;
  const auto into_texture = [&](const ImageShape& shape) -> PixelRows {
    texture.reset(SDL_CreateTexture(
        renderer, shape.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
        SDL_TEXTUREACCESS_STREAMING, shape.width, shape.height));
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
      error = SDL_GetError();
      texture.reset();
      return {};
    }
    return {static_cast<unsigned char*>(pixels), pitch};
  };
  std::vector<unsigned char> bytes;
  const bool decoded = read_file((asset_root_ / path).string(), bytes, error) &&
                       decode_image(bytes, PixelLayout::Native, tint, into_texture, error);
  if (texture) SDL_UnlockTexture(texture.get());
  if (!decoded) {
    platform::warn(platform::formatted("cannot load image %s: %s", path.c_str(), error.c_str()));
    return nullptr;
  }
  // Cards are drawn smaller and larger than their files; nearest sampling would shimmer.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace platform::sdl
