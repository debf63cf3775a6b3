/*
 * Shapes a text with the renderer for its language and reads the glyphs back in two ways: those
 * with index 0 give the missing characters, and the indices set against a plain lookup, character
 * by character, tell whether shaping changed anything. Both go through renderer(), which keeps one
 * renderer per language in a map, so later calls with the same tag reuse it.
 */
#include "support/text_glyphs.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace test_support {
namespace {

constexpr int kSizePx = 24;

}  // namespace

platform::sdl::TextRenderer& TextGlyphs::renderer(const std::string& language) {
  auto& made = renderers_[language];
  if (!made) {
    made = std::make_unique<platform::sdl::TextRenderer>(
        platform::sdl::MediaLibraries::font_engine(), language);
  }
  return *made;
}

bool TextGlyphs::ok() { return libraries_.fonts_ok() && renderer("en").ok(); }

std::u32string TextGlyphs::missing(const std::string& text, const std::string& language) {
  std::u32string missing;
  for (const auto& line : renderer(language).shape(text, kSizePx)) {
    for (const auto& glyph : line.shaped.glyphs) {
      // The cluster serves as an index into the line's characters, so it is checked against their
      // count first.
      if (glyph.index == 0 && glyph.cluster < line.chars.size())
        missing += line.chars[glyph.cluster];
    }
  }
  return missing;
}

bool TextGlyphs::shaped(const std::string& text, const std::string& language) {
  platform::sdl::TextRenderer& texts = renderer(language);
  for (const auto& line : texts.shape(text, kSizePx)) {
    // Both in the order written: a right-to-left run is drawn from its end.
    std::vector<platform::sdl::ShapedGlyph> glyphs = line.shaped.glyphs;
    // Stable, so glyphs sharing a cluster keep the order shaping gave them.
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const auto& a, const auto& b) { return a.cluster < b.cluster; });
    std::vector<FT_UInt> shaped;
    for (const auto& glyph : glyphs) shaped.push_back(glyph.index);
    std::vector<FT_UInt> plain;
    platform::sdl::FontFallback& fonts = texts.fonts();
    for (const char32_t code : line.chars)
      plain.push_back(fonts.font(fonts.face_for(code)).glyph_index(code));
    // A different count is a difference too: two letters joined into one glyph give one index
    // against two.
    if (shaped != plain) return true;
  }
  return false;
}

std::string code_points(const std::u32string& text) {
  std::string out;
  for (const char32_t code : text) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%sU+%04X", out.empty() ? "" : " ", static_cast<unsigned>(code));
    out += hex;
  }
  return out;
}

}  // namespace test_support
