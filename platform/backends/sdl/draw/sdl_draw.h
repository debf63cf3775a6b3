#pragma once
// The one drawing path for a frame, shared by the window and the software rasterizer, so
// a scripted screenshot shows what a player sees. A frame is planned once (its commands at
// the drawable's scale, what each reaches and hides) and then drawn whole or in any number
// of clipped rectangles from that plan.
#include <filesystem>
#include <vector>

#include "platform/backends/sdl/pictures/image_cache.h"
#include "platform/backends/sdl/text/text_cache.h"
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
  /// Whether a command is left undrawn where a later one paints over it opaquely; off only
  /// to show that leaving it out changes no pixel.
  bool skip_hidden = true;
  /// The surface a software renderer draws into, set by its owner before each frame;
  /// translucent fills then go straight into it. Null: every fill goes through SDL.
  SDL_Surface* target = nullptr;
};

/// The pixels a command may touch. A picture SDL stretches is marked: its software blitter
/// samples a stretched copy differently once it is clipped, so such a copy must be redrawn
/// whole or not at all. Pictures drawn larger than held, into a software target, are
/// sampled by our own code, the same under any clip: not marked.
struct Footprint {
  SDL_Rect rect{0, 0, 0, 0};
  bool stretched = false;
};

/// A frame ready to draw, in the drawable's pixels. Holds the frame's own commands where
/// no scale changes them, so it must not outlive the frame it was made from.
struct FramePlan {
  Color clear;
  const std::vector<DrawCommand>* commands = nullptr;
  std::vector<DrawCommand> scaled;  // the frame's commands where the scale changes them
  std::vector<Footprint> reach;     // what each command may touch
  std::vector<SDL_Rect> hides;      // what each surely paints opaquely
};

/// Plans `frame` with its coordinates times `scale` (the drawable's pixels per window
/// pixel).
FramePlan plan_frame(SDL_Renderer* renderer, DrawCaches& caches, const DrawList& frame,
                     double scale = 1);
/// Clears to the frame's clear colour and draws every command in order; does not present.
/// With a `clip`, only the pixels inside it are touched.
void draw_plan(SDL_Renderer* renderer, DrawCaches& caches, const FramePlan& plan,
               const SDL_Rect* clip = nullptr);
/// Plans `frame` and draws it.
void draw_frame(SDL_Renderer* renderer, DrawCaches& caches, const DrawList& frame, double scale = 1,
                const SDL_Rect* clip = nullptr);

/// What `command` reaches when drawn at `scale`.
Footprint footprint(SDL_Renderer* renderer, DrawCaches& caches, const DrawCommand& command,
                    double scale = 1);

}  // namespace platform::sdl
