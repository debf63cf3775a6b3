/*
 * Decodes UTF-8, checking each sequence before accepting it. utf8_at() takes the length from the
 * lead byte and adds six bits per continuation byte. decode_utf8() walks the text with it, moving
 * on at least one byte even after a failure.
 */
#include "platform/core/utf8.h"

#include <cstdint>
#include <string>

namespace platform {
namespace {

bool is_continuation(std::uint8_t byte) { return (byte & 0xc0u) == 0x80u; }

}  // namespace

Utf8Char utf8_at(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  std::uint32_t code = 0;
  // 0xc0 and 0xc1 could only begin overlong forms, so they fall through to the failure.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if (!is_continuation(byte(at + i))) return {};
    code = (code << 6) | (byte(at + i) & 0x3fu);
  }
  // Indexed by length: e0 80 80 decodes to 0, below 0x800, and is refused.
  const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  if (code < smallest[length] || code > 0x10ffff || surrogate) return {};
  return {static_cast<char32_t>(code), length};
}

std::u32string decode_utf8(std::string_view text) {
  std::u32string codes;
  codes.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (const Utf8Char c = utf8_at(text, at); c.length > 0) {
      codes.push_back(c.code);
      at += c.length;
      continue;
    }
    codes.push_back(U'\uFFFD');
    // For e2 82 41 this skips 82, giving one U+FFFD and then 'A'.
    ++at;
    while (at < text.size() && is_continuation(static_cast<std::uint8_t>(text[at]))) ++at;
  }
  return codes;
}

}  // namespace platform
