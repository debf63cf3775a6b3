#pragma once
// Finds the fonts for a language's texts through fontconfig, as the desktop does: its
// fallback list for sans-serif in that language, best first. The lookup costs several ms,
// most of a start-up budget, so its answer is kept in the user's cache folder, one file a
// language, and used for as long as its first font opens.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform::sdl {

/// One face of a font file: a collection (.ttc) holds several, each its own `index`.
struct FontFace {
  std::string file;
  int index = 0;
  friend bool operator==(const FontFace&, const FontFace&) = default;
};
using FontFaces = std::vector<FontFace>;

/// fontconfig's scalable sans-serif faces for `language` (a lower-case tag: "ja",
/// "zh-tw"; empty for none), best first, each one adding characters the ones before lack;
/// empty when fontconfig has no usable font at all.
FontFaces find_font_faces(const std::string& language);

/// Whether `face` opens as a font; the caller keeps what it opened.
using FontOpener = std::function<bool(const FontFace& face)>;

/// Only that the face's file is a regular file: for callers that open it later themselves.
bool is_font_file(const FontFace& face);

/// The faces listed in `cache` if `opens` takes the first; else `look_up()`'s answer if
/// `opens` takes its first, which is then written to `cache` (best effort: a cache that
/// cannot be written is not an error). A cache whose first face `opens` refuses leaves, so
/// a font gone or damaged costs one lookup, not the text of every later start. The faces
/// after the first are not opened here. An empty `cache` path means no cache.
FontFaces cached_font_faces(const std::filesystem::path& cache,
                            const std::function<FontFaces()>& look_up,
                            const FontOpener& opens = is_font_file);

/// Where the faces for `language` are cached: $XDG_CACHE_HOME/memory-run/fonts/LANGUAGE,
/// else under ~/.cache; empty when neither is known.
std::filesystem::path font_cache_path(const std::string& language);

/// The faces for `language`'s texts, cached or looked up, whose first `opens` takes; one
/// stderr line when fontconfig finds none. A file found that will not open is the
/// opener's to tell.
FontFaces game_font_faces(const std::string& language, const FontOpener& opens = is_font_file);

}  // namespace platform::sdl
