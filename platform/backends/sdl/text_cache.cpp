/*
 * Turns a text to draw into a texture, rendering it at most once while it stays cached. A lookup
 * builds a key from the text's look and content; a hit moves its entry to the front of a list, and
 * a miss renders a new entry there and drops the last one when the list is over its limit. The
 * index holds iterators into that list, so the two change together.
 */
#include "platform/backends/sdl/text_cache.h"

#include <algorithm>
#include <cstdio>

#include "platform/backends/sdl/font_finder.h"

namespace platform::sdl {
namespace {

// Alpha is left out: a fading text reuses one texture through alpha mod.
std::string key_of(const DrawText& text) {
  std::string key;
  key.reserve(text.text.size() + 12);
  key += std::to_string(text.size_px);
  key += text.align == TextAlign::Centre ? 'c' : 'l';
  key += static_cast<char>(text.color.r);
  key += static_cast<char>(text.color.g);
  key += static_cast<char>(text.color.b);
  // Last, since it may hold any bytes: the letter ends the size's digits and the colour is always
  // three bytes. Size 24, centred, gives "24c", three bytes, then the text.
  key += text.text;
  return key;
}

SDL_Surface* render_surface(TTF_Font* font, const DrawText& text) {
  const SDL_Color color{text.color.r, text.color.g, text.color.b, 255};
  if (text.text.find('\n') == std::string::npos) {
    return TTF_RenderUTF8_Blended(font, text.text.c_str(), color);
  }
  // Several lines: each line aligned like the whole text, wrapped only at line breaks.
  TTF_SetFontWrappedAlign(
      font, text.align == TextAlign::Centre ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
  return TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), color, 0);
}

}  // namespace

TextTexture TextCache::get(SDL_Renderer* renderer, const DrawText& text) {
  if (text.text.empty()) return {};
  std::string key = key_of(text);
  if (const auto found = index_.find(key); found != index_.end()) {
    // Splicing moves the node without copying it, so the iterator in the index stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
  } else {
    // A text that fails stays cached without a texture under its own key, so it is told
    // once, not per frame.
    Entry entry = render(renderer, text);
    entry.key = std::move(key);
    entries_.push_front(std::move(entry));
    index_.emplace(entries_.front().key, entries_.begin());
    if (entries_.size() > kMaxTexts) {
      // By key, so before the pop that destroys it. The new entry is in front and cannot be the
      // one dropped.
      index_.erase(entries_.back().key);
      entries_.pop_back();
    }
  }
  const Entry& entry = entries_.front();
  return {entry.texture.get(), entry.width, entry.height};
}

// The renderer is not in the key, so textures must go before another one is used. Fonts stay open.
void TextCache::drop_textures() {
  index_.clear();
  entries_.clear();
}

TTF_Font* TextCache::font(int size_px) {
  if (const auto found = fonts_.find(size_px); found != fonts_.end()) return found->second.get();
  FontPtr opened;
  if (const auto& file = game_font_file()) {
    opened.reset(TTF_OpenFont(file->c_str(), size_px));
    if (!opened) {
      std::fprintf(stderr, "memory-run: cannot open font %s at %d px: %s\n", file->c_str(), size_px,
                   TTF_GetError());
    }
  }
  // A null font is stored too, so a size that failed is not tried again.
  return fonts_.emplace(size_px, std::move(opened)).first->second.get();
}

TextCache::Entry TextCache::render(SDL_Renderer* renderer, const DrawText& text) {
  // Sizes 0 and 1 share a font here, but their keys differ.
  TTF_Font* face = font(std::clamp(text.size_px, 1, 1000));
  if (face == nullptr) return {};
  const SurfacePtr surface{render_surface(face, text)};
  if (!surface) {
    std::fprintf(stderr, "memory-run: cannot render text: %s\n", TTF_GetError());
    return {};
  }
  TexturePtr texture{SDL_CreateTextureFromSurface(renderer, surface.get())};
  if (!texture) {
    std::fprintf(stderr, "memory-run: cannot make text texture: %s\n", SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return {{}, std::move(texture), surface->w, surface->h};
}

}  // namespace platform::sdl
