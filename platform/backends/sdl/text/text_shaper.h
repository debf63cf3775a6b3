#pragma once
// One line of text set as its readers expect: put in visual order by the bidirectional
// algorithm (FriBidi), so a right-to-left run keeps its numbers left to right, cut into
// runs of one direction, script and face, and each run shaped by HarfBuzz: joined Arabic,
// combined Devanagari, stacked Thai, a Japanese face's own punctuation, the face's
// ligatures and kerning. A line of the Latin, Greek and Cyrillic alphabets alone is set
// glyph after glyph with the face's kerning table instead: the languages written in them
// never load the libraries, and start as fast and as small as they did without them.
//
//   const ShapedLine line = shape_line(U"مرحبا 42", fonts, 24, "ar");
//   for (const ShapedGlyph& each : line.glyphs) draw(fonts.font(each.face), each);
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/sdl/text/font_fallback.h"

namespace platform::sdl {

struct ShapedGlyph {
  std::size_t face = 0;     // in the line's FontFallback
  FT_UInt index = 0;        // the face's glyph; 0 is its missing-glyph box
  FT_Pos x = 0;             // 26.6 px from the line's start to the glyph's origin
  FT_Pos y = 0;             // 26.6 px up from the baseline
  std::size_t cluster = 0;  // the first character of the line it stands for
};

struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;  // left to right as drawn
  FT_Pos advance = 0;               // 26.6 px: where the pen ends
  bool right_to_left = false;       // the line's own direction, from its first strong letter
};

/// `line` at `size_px` with `fonts`; `language` (a tag, "ar") picks the language's forms
/// and the direction of a line without strong letters. No glyphs when the first face
/// cannot be set at that size.
ShapedLine shape_line(std::u32string_view line, FontFallback& fonts, int size_px,
                      const std::string& language);

}  // namespace platform::sdl
