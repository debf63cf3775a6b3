#pragma once
// Rendered texts as textures of one renderer. The fonts of the texts' language are opened
// on first use and kept, with their glyphs, until the language changes; a text's texture is kept
// while the text is drawn, frame after frame, and let go at the end of the first frame without it,
// so a countdown's sixty values never stand side by side. A text that cannot be drawn is remembered
// all the same, to be told once.
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/backends/sdl/sdl_handles.h"
#include "platform/backends/sdl/text/text_renderer.h"
#include "platform/core/draw_list.h"

namespace platform::sdl {

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool right_to_left = false;
};

class TextCache {
 public:
  static constexpr std::size_t kMaxTexts = 256;

  /// Draws with the desktop's fonts for the texts' language, looked up on first use.
  TextCache() = default;
  /// Draws with the font in `font_file` alone.
  explicit TextCache(std::string font_file) : font_file_(std::move(font_file)) {}

  /// The text drawn in its colour at full opacity (callers fade it with alpha mod);
  /// an empty result when there is no font or nothing to draw.
  TextTexture get(SDL_Renderer* renderer, const DrawText& text);
  /// Lets go of the textures of every text not asked for since the last call.
  void end_frame();
  void drop_textures();
  std::size_t size() const { return entries_.size(); }
  /// Glyphs kept for every face and size in use; none before the first text.
  std::size_t glyph_count() const { return renderer_ ? renderer_->glyph_count() : 0; }

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    int width = 0;
    int height = 0;
    bool right_to_left = false;
    std::uint64_t drawn_in = 0;  // the frame that last asked for it
  };

  /// The renderer for `language`, made when the language is new; null without a font.
  TextRenderer* renderer(const std::string& language);
  /// The texture and its size; the caller files it under its key.
  Entry render(SDL_Renderer* renderer, const DrawText& text, const std::string& language);

  std::optional<std::string> font_file_;    // none: the desktop's fonts
  std::unique_ptr<TextRenderer> renderer_;  // kept when it has no font, so that is told once
  std::uint64_t frame_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace platform::sdl
