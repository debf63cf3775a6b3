#pragma once
// Decoded images as textures of one renderer, keyed by the game's relative path. A path
// that fails is told once on stderr and remembered, so a missing file costs one line and
// no further disk reads. A tinted image is its own texture, its colours multiplied once at
// load, so drawing it costs no more than drawing the plain one.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/backends/sdl/sdl_handles.h"
#include "platform/core/geometry.h"

namespace platform::sdl {

class ImageCache {
 public:
  explicit ImageCache(std::filesystem::path asset_root) : asset_root_(std::move(asset_root)) {}

  /// Loads the image now unless it is cached; false when it cannot be decoded.
  bool preload(SDL_Renderer* renderer, const std::string& path);
  /// The texture for `path`, loading it on first use; nullptr when it failed.
  SDL_Texture* get(SDL_Renderer* renderer, const std::string& path);
  /// The same, its colours multiplied by `tint` (white: the plain texture).
  SDL_Texture* get(SDL_Renderer* renderer, const std::string& path, Color tint);
  /// Takes `path` as failed and told elsewhere: it draws as missing, without a word here.
  void mark_told(const std::string& path) { failed_.insert(path); }
  /// Forgets every texture (the renderer is going away or lost them) but not the
  /// failures, which stay told.
  void drop_textures() { textures_.clear(); }

 private:
  TexturePtr load(SDL_Renderer* renderer, const std::string& path, Color tint) const;

  std::filesystem::path asset_root_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
  std::set<std::string, std::less<>> failed_;
};

}  // namespace platform::sdl
