#pragma once
// What the game's text drawing makes of a text in a language, for tests: the characters
// it would draw as the missing-glyph box, and whether shaping changed its glyphs. Through
// the same fonts, fallback and shaping as the window, so a check here holds on screen.
//
//   test_support::TextGlyphs glyphs;
//   EXPECT_EQ(glyphs.missing("日本語", "ja"), std::u32string());
#include <map>
#include <memory>
#include <string>

#include "platform/backends/sdl/pictures/media_libraries.h"
#include "platform/backends/sdl/text/text_renderer.h"

namespace test_support {

class TextGlyphs {
 public:
  /// Whether there is a font engine and a font for the game's own texts.
  bool ok();
  /// The characters of `text` in `language` (a tag, "ja") that come out as a face's
  /// missing glyph after shaping, in the order they stand; empty when all have glyphs.
  std::u32string missing(const std::string& text, const std::string& language);
  /// Whether the shaped glyphs of `text` differ from one glyph a character, each its face's
  /// own for it, in the order written: they do where letters join or combine.
  bool shaped(const std::string& text, const std::string& language);
  /// The renderer the window would use for `language`, made on first use.
  platform::sdl::TextRenderer& renderer(const std::string& language);

 private:
  platform::sdl::MediaLibraries libraries_;
  std::map<std::string, std::unique_ptr<platform::sdl::TextRenderer>> renderers_;
};

/// U+XXXX for each character, to read in a failure.
std::string code_points(const std::u32string& text);

}  // namespace test_support
