#pragma once
// Strict UTF-8: a sequence is taken only when it is well formed, so a broken text can
// neither read past its end nor smuggle in a character it does not spell.
#include <cstddef>
#include <string_view>

namespace platform {

struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 0;  // bytes taken; 0 when the bytes at the place are not UTF-8
};

/// The character starting at byte `at` (< text.size()); length 0 for a stray continuation
/// byte, an overlong, surrogate or out-of-range sequence, or one cut short.
Utf8Char utf8_at(std::string_view text, std::size_t at);

/// The code points of `text`, each broken sequence read as one U+FFFD (its lead byte and
/// the continuation bytes after it).
std::u32string decode_utf8(std::string_view text);

}  // namespace platform
