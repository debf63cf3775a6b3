#pragma once
// Rendered texts as textures of one renderer. Fonts are opened per pixel size and kept;
// text textures are kept for the most recently drawn texts only, so a score that changes
// every frame cannot grow the cache without end.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/backends/sdl/sdl_handles.h"
#include "platform/core/draw_list.h"

namespace platform::sdl {

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

class TextCache {
 public:
  static constexpr std::size_t kMaxTexts = 256;

  /// The text drawn in its colour at full opacity (callers fade it with alpha mod);
  /// an empty result when there is no font or nothing to draw.
  TextTexture get(SDL_Renderer* renderer, const DrawText& text);
  void drop_textures();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    int width = 0;
    int height = 0;
  };

  TTF_Font* font(int size_px);
  /// The texture and its size; the caller files it under its key.
  Entry render(SDL_Renderer* renderer, const DrawText& text);

  std::map<int, FontPtr> fonts_;  // a null entry: that size failed to open
  std::list<Entry> entries_;      // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace platform::sdl
