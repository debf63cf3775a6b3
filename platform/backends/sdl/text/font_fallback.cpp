/*
 * Maps each character to the earliest listed face that has it, opening faces one by one as
 * characters demand them. Both constructors settle face 0 first; face_for() then walks the later
 * faces through has_char() and open(), and remembers its answer. The list, the fonts and the
 * failure flags share one index, so they keep the same length.
 */
#include "platform/backends/sdl/text/font_fallback.h"

#include <cstdio>
#include <system_error>

#include "platform/core/diagnostics.h"
#include "platform/core/quoted_input.h"

namespace platform::sdl {
namespace {

void tell_unopened(const GlyphFont& font) {
  platform::warn(platform::formatted("cannot open font %s: %s", quoted_input(font.file()).c_str(),
                                     font.error().c_str()));
}

}  // namespace

FontFallback::FontFallback(std::shared_ptr<FT_LibraryRec_> engine, const std::string& language)
    : engine_(std::move(engine)), cache_(font_cache_path(language)) {
  std::unique_ptr<GlyphFont> first;
  // May run twice, for the cached face and then a looked-up one; the later font replaces the
  // earlier.
  faces_ = game_font_faces(language, [&](const FontFace& face) {
    first = std::make_unique<GlyphFont>(engine_, face);
    return first->ok();
  });
  // Only the font that stays is told: a cached one that failed was looked up again.
  if (first && !first->ok()) tell_unopened(*first);
  if (faces_.empty()) return;
  fonts_.resize(faces_.size());
  failed_.resize(faces_.size());
  // A non-empty list means its first face was accepted, so this font is already open and belongs
  // to index 0.
  fonts_.front() = std::move(first);
}

FontFallback::FontFallback(std::shared_ptr<FT_LibraryRec_> engine, FontFaces faces)
    : engine_(std::move(engine)), faces_(std::move(faces)) {
  fonts_.resize(faces_.size());
  failed_.resize(faces_.size());
  if (!faces_.empty() && open(0) == nullptr) tell_unopened(*fonts_.front());
}

GlyphFont* FontFallback::open(std::size_t face) {
  if (!fonts_[face] && !failed_[face]) {
    fonts_[face] = std::make_unique<GlyphFont>(engine_, faces_[face]);
    if (!fonts_[face]->ok() && face > 0) {
      // A later face gone since the lookup: skipped now, looked up afresh at the next start.
      tell_unopened(*fonts_[face]);
      std::error_code ignored;
      if (!cache_.empty()) std::filesystem::remove(cache_, ignored);
    }
    // A failed font stays in its slot, so its error can still be read; the flag keeps it from
    // being returned or retried.
    failed_[face] = !fonts_[face]->ok();
  }
  return failed_[face] ? nullptr : fonts_[face].get();
}

bool FontFallback::has_char(std::size_t face, char32_t code) {
  const GlyphFont* font = face < faces_.size() ? open(face) : nullptr;
  return font != nullptr && font->has_char(code);
}

std::size_t FontFallback::face_for(char32_t code) {
  if (!ok() || fonts_.front()->has_char(code)) return 0;
  if (const auto found = found_.find(code); found != found_.end()) return found->second;
  // If faces 0 and 1 lack a character and face 2 has it, 2 is stored; if none has it, every face
  // has been tried and 0 is stored, sparing a second walk.
  std::size_t face = 1;
  while (face < faces_.size() && !has_char(face, code)) ++face;
  if (face == faces_.size()) face = 0;
  found_.emplace(code, face);
  return face;
}

std::size_t FontFallback::opened() const {
  std::size_t count = 0;
  for (const auto& font : fonts_) count += font && font->ok() ? 1 : 0;
  return count;
}

std::size_t FontFallback::glyph_count() const {
  std::size_t count = 0;
  for (const auto& font : fonts_) count += font ? font->glyph_count() : 0;
  return count;
}

}  // namespace platform::sdl
