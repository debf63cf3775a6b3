#pragma once
// One face of a font file, rasterized with FreeType and, for the texts that need it,
// shaped with HarfBuzz. The file is mapped once and opened as one face; each pixel size in
// use is a size object of that face, with a shaping font of its own once a text asks for
// one, and each glyph of a size is rendered once and kept, so the menu's dozen texts cost
// a few dozen glyphs.
//
//   GlyphFont font(MediaLibraries::font_engine(), {"/usr/share/fonts/.../Sans.ttf", 0});
//   const GlyphFont::Glyph& e = font.glyph(42, font.glyph_index(U'é'));
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backends/sdl/text/font_finder.h"
#include "platform/backends/sdl/text/shaping_libraries.h"

namespace platform::sdl {

class GlyphFont {
 public:
  struct Glyph {
    int left = 0;  // px from the pen to the bitmap's left edge
    int top = 0;   // px from the baseline up to the bitmap's top row
    int width = 0;
    int rows = 0;
    FT_Pos advance = 0;  // 26.6, as hinting leaves it
    std::vector<std::uint8_t> coverage;
  };
  struct Metrics {
    int ascent = 0;        // px
    int box_height = 0;    // px, ascender to descender
    int line_advance = 0;  // px
  };

  /// Opens `face` on `engine`, which it keeps; a font that draws nothing, and says why in
  /// error(), when there is no engine or the file is missing or is no font.
  GlyphFont(std::shared_ptr<FT_LibraryRec_> engine, FontFace face);
  ~GlyphFont();
  GlyphFont(const GlyphFont&) = delete;
  GlyphFont& operator=(const GlyphFont&) = delete;

  bool ok() const { return face_ != nullptr; }
  /// Why the file did not open; empty when it did.
  const std::string& error() const { return error_; }
  const std::string& file() const { return source_.file; }
  /// The face's own glyph for `code`; 0, its missing-glyph box, when it has none.
  FT_UInt glyph_index(char32_t code) const;
  bool has_char(char32_t code) const { return glyph_index(code) != 0; }

  /// The face at `size_px` (1..1000); null when that size cannot be set, which is told once.
  const Metrics* metrics(int size_px);
  /// HarfBuzz's font for `size_px`, its positions in 26.6 pixels and its advances those
  /// the rasterizer gives; made on first use, with `libraries`; null as metrics().
  hb_font_t* shaper(int size_px, const ShapingLibraries& libraries);
  /// The face's own kerning between two glyphs at `size_px`, 26.6 and whole pixels; 0
  /// without a kerning table.
  FT_Pos kerning(int size_px, FT_UInt left, FT_UInt right);
  /// Glyph `index` at `size_px`, rendered on first use; blank when it fails or the size
  /// cannot be set.
  const Glyph& glyph(int size_px, FT_UInt index);

  /// Glyphs rendered and kept, over every size.
  std::size_t glyph_count() const;

 private:
  struct Size {
    GlyphFont* font = nullptr;
    FT_Size size = nullptr;  // null: this pixel size could not be set
    Metrics metrics;
    hb_font_t* shaper = nullptr;
    std::unordered_map<FT_UInt, Glyph> glyphs;
  };

  Size* size(int size_px);
  void activate(const Size& size);
  const Glyph& glyph(Size& size, FT_UInt index);
  static hb_position_t advance_of(hb_font_t*, void* size, hb_codepoint_t index, void*);

  std::shared_ptr<FT_LibraryRec_> engine_;
  FontFace source_;
  std::string error_;
  const void* mapped_ = nullptr;
  std::size_t mapped_bytes_ = 0;
  FT_Face face_ = nullptr;
  const ShapingLibraries* shaping_ = nullptr;  // set with the first shaping font
  hb_face_t* shaping_face_ = nullptr;
  FT_Size active_ = nullptr;
  std::map<int, Size> sizes_;  // a map: each size's address is its shaper's user data
};

}  // namespace platform::sdl
