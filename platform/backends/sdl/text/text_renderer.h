#pragma once
// Texts drawn as coverage with a language's fonts: each line shaped (text_shaper.h), its
// glyphs rasterized once by their faces and laid side by side. What it measures is what it
// draws, so a text that fits when tested fits on screen.
//
//   TextRenderer texts(MediaLibraries::font_engine(), "ar");
//   std::string error;
//   if (auto image = texts.render("مرحبا", 42, TextAlign::Left, error)) use(*image);
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/sdl/text/font_fallback.h"
#include "platform/backends/sdl/text/text_shaper.h"
#include "platform/core/draw_list.h"
#include "platform/core/geometry.h"

namespace platform::sdl {

/// A text's coverage, one byte a pixel, rows top down; the box runs from the first line's
/// ascender to the last line's descender.
struct TextCoverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
  bool right_to_left = false;  // the first line's direction: which side of its box it keeps
};

/// Where a text of `width` x `height` px lands in `box`: centred across when `align` says
/// so, else at the side its reading starts from; centred down.
Rect text_place(const Rect& box, TextAlign align, bool right_to_left, int width, int height);

class TextRenderer {
 public:
  static constexpr int kMaxTextSide = 16384;  // px: the largest texture renderers take

  /// The desktop's fonts for `language` (a tag, "ja"), cached or looked up now.
  TextRenderer(std::shared_ptr<FT_LibraryRec_> engine, std::string language);
  /// Exactly `faces`, in order, for texts in `language`.
  TextRenderer(std::shared_ptr<FT_LibraryRec_> engine, FontFaces faces, std::string language);

  /// Whether there is a font to draw with.
  bool ok() const { return fonts_.ok(); }
  const std::string& language() const { return language_; }

  /// The text at `size_px` (clamped to 1..1000), lines split at '\n' and each aligned like
  /// the whole. Nothing, with `error` set, when there is nothing to draw or it is too big.
  std::optional<TextCoverage> render(std::string_view text, int size_px, TextAlign align,
                                     std::string& error);
  /// Each line of `text` shaped as render() draws it, with its characters.
  struct Line {
    std::u32string chars;
    ShapedLine shaped;
  };
  std::vector<Line> shape(std::string_view text, int size_px);

  FontFallback& fonts() { return fonts_; }
  /// Glyphs rendered and kept, over every face and size.
  std::size_t glyph_count() const { return fonts_.glyph_count(); }

 private:
  std::string language_;
  FontFallback fonts_;
};

}  // namespace platform::sdl
