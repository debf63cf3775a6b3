#pragma once
// Finds a font file through fontconfig, the way the desktop resolves a family name. The
// lookup costs 7-9 ms, most of a start-up budget, so its answer is kept in the user's
// cache folder and used for as long as that file exists.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform::sdl {

/// The file of the best scalable match for `family` ("sans-serif"); nothing when
/// fontconfig has no usable font at all.
std::optional<std::string> find_font_file(const std::string& family);

/// The font file named in `cache` if it still exists; else `look_up()`'s answer, which is
/// then written to `cache` (best effort: a cache that cannot be written is not an error).
/// An empty `cache` path means no cache.
std::optional<std::string> cached_font_file(
    const std::filesystem::path& cache, const std::function<std::optional<std::string>()>& look_up);

/// Where the game's font choice is cached: $XDG_CACHE_HOME/memory-run/font, else
/// ~/.cache/memory-run/font; empty when neither is known.
std::filesystem::path font_cache_path();

/// The game's text face, looked up once per process; one stderr line when there is none.
const std::optional<std::string>& game_font_file();

}  // namespace platform::sdl
