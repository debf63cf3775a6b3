#include "platform/backends/sdl/text/text_language.h"

#include <array>

#include "platform/core/translate.h"

namespace platform::sdl {

std::string language_tag(std::string_view catalogue_language) {
  const std::string_view language = catalogue_language.substr(0, catalogue_language.find('@'));
  std::string tag;
  for (const char c : language) {
    if (c >= 'A' && c <= 'Z') {
      tag += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      tag += c;
    } else if (c == '_' || c == '-') {
      tag += '-';
    } else {
      return {};
    }
  }
  return tag;
}

std::string text_language() {
  // gettext answers the empty text with the header of the catalogue in use, the same text
  // for as long as that catalogue stays in use: it is read again only when it changes. Not
  // a literal, which would go into the catalogues' template as a text to translate.
  static constexpr const char* kHeader = "";
  static const char* read = nullptr;
  static std::string tag = "en";
  const char* header = platform::tr(kHeader);
  if (header == read) return tag;
  read = header;
  const std::string_view text = header;
  constexpr std::string_view kField = "Language:";
  std::size_t at = text.starts_with(kField) ? 0 : text.find(std::string("\n") += kField);
  std::string found;
  if (at != std::string_view::npos) {
    at = text.find(':', at) + 1;
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view value = text.substr(at, end - at);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    found = language_tag(value);
  }
  tag = found.empty() ? "en" : found;
  return tag;
}

bool right_to_left_language(std::string_view language) {
  static constexpr std::array<std::string_view, 10> kRightToLeft = {"ar", "ckb", "dv", "fa", "he",
                                                                    "ps", "sd",  "ug", "ur", "yi"};
  const std::string_view base = language.substr(0, language.find('-'));
  for (const std::string_view each : kRightToLeft) {
    if (base == each) return true;
  }
  return false;
}

}  // namespace platform::sdl
