#pragma once
// Finds a font file through fontconfig, the way the desktop resolves a family name.
#include <optional>
#include <string>

namespace platform::sdl {

/// The file of the best scalable match for `family` ("sans-serif"); nothing when
/// fontconfig has no usable font at all.
std::optional<std::string> find_font_file(const std::string& family);

/// The game's text face, looked up once per process; one stderr line when there is none.
const std::optional<std::string>& game_font_file();

}  // namespace platform::sdl
