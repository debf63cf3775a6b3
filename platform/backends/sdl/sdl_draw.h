#pragma once
// The one drawing path for a frame, shared by the window and the software rasterizer, so
// a scripted screenshot shows what a player sees.
#include <filesystem>

#include "platform/backends/sdl/image_cache.h"
#include "platform/backends/sdl/text_cache.h"
#include "platform/core/draw_list.h"

namespace platform::sdl {

/// What a renderer keeps between frames. Belongs to one renderer: drop its textures
/// before that renderer goes.
struct DrawCaches {
  explicit DrawCaches(std::filesystem::path asset_root) : images(std::move(asset_root)) {}
  void drop_textures() {
    images.drop_textures();
    texts.drop_textures();
  }

  ImageCache images;
  TextCache texts;
};

/// Clears to frame.clear and draws every command in order, its coordinates times `scale`
/// (the drawable's pixels per window pixel); does not present.
void draw_frame(SDL_Renderer* renderer, DrawCaches& caches, const DrawList& frame,
                double scale = 1);

}  // namespace platform::sdl
