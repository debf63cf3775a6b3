#include "platform/backends/sdl/text/text_cache.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/backends/sdl/pictures/media_libraries.h"
#include "platform/backends/sdl/text/text_language.h"
#include "platform/core/diagnostics.h"

namespace platform::sdl {
namespace {

// Alpha is left out: a fading text reuses one texture through alpha mod. The language is
// in: the same characters take another face, or other forms, in another language.
std::string key_of(const DrawText& text, const std::string& language) {
  std::string key;
  key.reserve(text.text.size() + language.size() + 13);
  key += language;
  key += ' ';
  key += std::to_string(text.size_px);
  key += text.align == TextAlign::Centre ? 'c' : 'l';
  key += static_cast<char>(text.color.r);
  key += static_cast<char>(text.color.g);
  key += static_cast<char>(text.color.b);
  key += text.text;
  return key;
}

// The text's colour at full opacity, its coverage in alpha.
std::vector<Uint32> argb_pixels(const TextCoverage& coverage, const Color& color) {
  const Uint32 rgb = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
  std::vector<Uint32> pixels(coverage.alpha.size());
  std::transform(coverage.alpha.begin(), coverage.alpha.end(), pixels.begin(),
                 [rgb](std::uint8_t alpha) { return (Uint32{alpha} << 24) | rgb; });
  return pixels;
}

}  // namespace

TextTexture TextCache::get(SDL_Renderer* renderer, const DrawText& text) {
  if (text.text.empty()) return {};
  const std::string language = text_language();
  std::string key = key_of(text, language);
  if (const auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
  } else {
    // A text that fails stays cached without a texture under its own key, so it is told
    // once, not per frame.
    Entry entry = render(renderer, text, language);
    entry.key = std::move(key);
    entries_.push_front(std::move(entry));
    index_.emplace(entries_.front().key, entries_.begin());
    if (entries_.size() > kMaxTexts) {
      index_.erase(entries_.back().key);
      entries_.pop_back();
    }
  }
  Entry& entry = entries_.front();
  entry.drawn_in = frame_;
  return {entry.texture.get(), entry.width, entry.height, entry.right_to_left};
}

void TextCache::end_frame() {
  // Most recently used first: the texts of this frame lead, the rest follow.
  auto each = entries_.begin();
  while (each != entries_.end() && each->drawn_in == frame_) ++each;
  while (each != entries_.end()) {
    if (each->texture) {
      index_.erase(each->key);
      each = entries_.erase(each);
    } else {
      ++each;
    }
  }
  ++frame_;
}

void TextCache::drop_textures() {
  index_.clear();
  entries_.clear();
}

TextRenderer* TextCache::renderer(const std::string& language) {
  if (!renderer_ || renderer_->language() != language) {
    // One language at a time: the one before is not drawn again soon, if ever.
    renderer_ = font_file_
                    ? std::make_unique<TextRenderer>(MediaLibraries::font_engine(),
                                                     FontFaces{{*font_file_, 0}}, language)
                    : std::make_unique<TextRenderer>(MediaLibraries::font_engine(), language);
  }
  return renderer_->ok() ? renderer_.get() : nullptr;
}

TextCache::Entry TextCache::render(SDL_Renderer* renderer, const DrawText& text,
                                   const std::string& language) {
  TextRenderer* texts = this->renderer(language);
  if (texts == nullptr) return {};
  std::string error;
  const std::optional<TextCoverage> coverage =
      texts->render(text.text, text.size_px, text.align, error);
  if (!coverage) {
    if (!error.empty())
      platform::warn(platform::formatted("cannot render text: %s", error.c_str()));
    return {};
  }
  TexturePtr texture{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       coverage->width, coverage->height)};
  if (!texture) {
    platform::warn(platform::formatted("cannot make text texture: %s", SDL_GetError()));
    return {};
  }
  const std::vector<Uint32> pixels = argb_pixels(*coverage, text.color);
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), coverage->width * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return {{}, std::move(texture), coverage->width, coverage->height, coverage->right_to_left};
}

}  // namespace platform::sdl
