#pragma once
// One font file laid out and rasterized with FreeType. The file is mapped once and opened
// as one face; each pixel size in use is a size object of that face, and each glyph of a
// size is rendered once and kept, so the menu's dozen texts cost a few dozen glyphs.
//
//   GlyphFont font(MediaLibraries::font_engine(), "/usr/share/fonts/.../Sans.ttf");
//   std::string error;
//   if (auto image = font.render("Play", 42, TextAlign::Centre, error)) use(*image);
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/draw_list.h"

namespace platform::sdl {

/// A text's coverage, one byte a pixel, rows top down; the box runs from the first line's
/// ascender to the last line's descender.
struct TextCoverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

class GlyphFont {
 public:
  static constexpr int kMaxTextSide = 16384;  // px: the largest texture renderers take

  /// Opens `file` on `engine`, which it keeps; a font that draws nothing, and says why in
  /// error(), when there is no engine or the file is missing or is no font.
  GlyphFont(std::shared_ptr<FT_LibraryRec_> engine, const std::string& file);
  ~GlyphFont();
  GlyphFont(const GlyphFont&) = delete;
  GlyphFont& operator=(const GlyphFont&) = delete;

  bool ok() const { return face_ != nullptr; }
  /// Why the file did not open; empty when it did.
  const std::string& error() const { return error_; }
  const std::string& file() const { return file_; }

  /// The text at `size_px` (clamped to 1..1000), lines split at '\n' and each aligned like
  /// the whole. Nothing, with `error` set, when there is nothing to draw or it is too big.
  std::optional<TextCoverage> render(std::string_view text, int size_px, TextAlign align,
                                     std::string& error);

  /// Glyphs rendered and kept, over every size.
  std::size_t glyph_count() const;

 private:
  struct Glyph {
    int left = 0;  // px from the pen to the bitmap's left edge
    int top = 0;   // px from the baseline up to the bitmap's top row
    int width = 0;
    int rows = 0;
    FT_Pos advance = 0;  // 26.6
    std::vector<std::uint8_t> coverage;
  };
  struct Size {
    FT_Size size = nullptr;  // null: this pixel size could not be set
    int ascent = 0;          // px
    int box_height = 0;      // px, ascender to descender
    int line_advance = 0;    // px
    std::unordered_map<FT_UInt, Glyph> glyphs;
  };
  struct Placed {
    const Glyph* glyph;
    int x;  // px of the pen in its line
  };
  struct Line {
    std::vector<Placed> glyphs;
    int ink_left = 0;  // px, <= 0: ink left of the pen's start
    int width = 0;
  };

  Size* size(int size_px);
  const Glyph& glyph(Size& size, FT_UInt index);
  Line lay_out(Size& size, std::string_view line);

  std::shared_ptr<FT_LibraryRec_> engine_;
  std::string file_;
  std::string error_;
  const void* mapped_ = nullptr;
  std::size_t mapped_bytes_ = 0;
  FT_Face face_ = nullptr;
  std::map<int, Size> sizes_;
};

}  // namespace platform::sdl
