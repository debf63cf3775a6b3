#pragma once
// The language of the texts a player reads: the catalogue's in use, whichever way the
// session chose it, so the fonts and the shaping follow the texts themselves. A tag in the
// form fontconfig and HarfBuzz take: lower case, a hyphen before the region ("pt-br").
#include <string>
#include <string_view>

namespace platform::sdl {

/// The tag of the catalogue in use (its "Language:" header); "en", the game's own texts,
/// when none is.
std::string text_language();

/// The tag of a catalogue's language: "pt_BR" -> "pt-br", "sr@latin" -> "sr"; empty when it
/// holds anything but letters, digits, '_' and '-'.
std::string language_tag(std::string_view catalogue_language);

/// Whether texts in `language` (a tag) run right to left when nothing in them says so.
bool right_to_left_language(std::string_view language);

}  // namespace platform::sdl
