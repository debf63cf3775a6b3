#pragma once
// The faces a language's texts draw with, in fontconfig's order: a character comes from
// the first face that has it. Only the first face is opened at once; each one after it is
// opened when a text needs a character those before it lack, so a start whose texts the
// first face covers opens one font, as it always did.
//
//   FontFallback fonts(MediaLibraries::font_engine(), "ja");
//   std::size_t face = fonts.face_for(U'字');
//   hb_shape(fonts.font(face).shaper(24), buffer, nullptr, 0);
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backends/sdl/text/font_finder.h"
#include "platform/backends/sdl/text/glyph_font.h"

namespace platform::sdl {

class FontFallback {
 public:
  /// The desktop's faces for `language` (a tag, "ja"), cached or looked up; tells once
  /// when none opens.
  FontFallback(std::shared_ptr<FT_LibraryRec_> engine, const std::string& language);
  /// Exactly `faces`, in order; tells once when the first does not open.
  FontFallback(std::shared_ptr<FT_LibraryRec_> engine, FontFaces faces);

  /// Whether the first face opened: without it nothing is drawn.
  bool ok() const { return !fonts_.empty() && fonts_.front() && fonts_.front()->ok(); }
  /// The face that draws `code`: the first that has it, or the first face, whose missing
  /// glyph then shows, when none has.
  std::size_t face_for(char32_t code);
  /// Whether face `face` has `code`, opening it if it is not yet.
  bool has_char(std::size_t face, char32_t code);
  /// An open face; `face` is one face_for() gave.
  GlyphFont& font(std::size_t face) { return *fonts_[face]; }

  /// Faces opened so far.
  std::size_t opened() const;
  /// Glyphs kept over every open face.
  std::size_t glyph_count() const;

 private:
  GlyphFont* open(std::size_t face);

  std::shared_ptr<FT_LibraryRec_> engine_;
  FontFaces faces_;
  std::filesystem::path cache_;                    // forgotten when a face it lists fails to open
  std::vector<std::unique_ptr<GlyphFont>> fonts_;  // null: not opened yet
  std::vector<bool> failed_;
  std::unordered_map<char32_t, std::size_t> found_;  // characters the first face lacks
};

}  // namespace platform::sdl
