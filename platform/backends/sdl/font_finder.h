#pragma once
// Finds a font file through fontconfig, the way the desktop resolves a family name. The
// lookup costs 7-9 ms, most of a start-up budget, so its answer is kept in the user's
// cache folder and used for as long as that file opens as a font.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform::sdl {

/// The file of the best scalable match for `family` ("sans-serif"); nothing when
/// fontconfig has no usable font at all.
std::optional<std::string> find_font_file(const std::string& family);

/// Whether `file` opens as a font; the caller keeps what it opened.
using FontOpener = std::function<bool(const std::string& file)>;

/// Only that `file` is a regular file: for callers that open it later themselves.
bool is_font_file(const std::string& file);

/// The font file named in `cache` if `opens` takes it; else `look_up()`'s answer if `opens`
/// takes that, which is then written to `cache` (best effort: a cache that cannot be written
/// is not an error). A cached file that `opens` refuses leaves the cache, so a font gone or
/// damaged costs one lookup, not the text of every later start. An empty `cache` path means
/// no cache.
std::optional<std::string> cached_font_file(
    const std::filesystem::path& cache, const std::function<std::optional<std::string>()>& look_up,
    const FontOpener& opens = is_font_file);

/// Where the game's font choice is cached: $XDG_CACHE_HOME/memory-run/font, else
/// ~/.cache/memory-run/font; empty when neither is known.
std::filesystem::path font_cache_path();

/// The game's text face, cached or looked up, that `opens` takes; one stderr line when
/// fontconfig finds none. A file found that will not open is the opener's to tell.
std::optional<std::string> game_font_file(const FontOpener& opens = is_font_file);

}  // namespace platform::sdl
