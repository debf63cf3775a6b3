#include "platform/core/quoted_input.h"

#include <cstdint>

#include "platform/core/utf8.h"

namespace platform {
namespace {

// The length of the well-formed UTF-8 sequence of a printable character at `at`, or 0:
// a stray byte, an overlong or cut-short sequence, or a C1 control.
std::size_t printable_utf8_at(std::string_view text, std::size_t at) {
  const Utf8Char c = utf8_at(text, at);
  return c.length > 1 && c.code > 0x9f ? c.length : 0;
}

}  // namespace

std::string quoted_input(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<std::uint8_t>(text[at]);
    if (c >= 0x80) {
      if (const std::size_t length = printable_utf8_at(text, at); length > 0) {
        out.append(text.substr(at, length));
        at += length;
        continue;
      }
    }
    ++at;
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\'':
      case '\\':
        out += '\\';
        out += static_cast<char>(c);
        break;
      default:
        if (c < 0x20 || c >= 0x7f) {
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 0xf];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '\'';
  return out;
}

}  // namespace platform
