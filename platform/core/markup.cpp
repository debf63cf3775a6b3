#include "platform/core/markup.h"

#include <array>

namespace platform {

namespace {

constexpr std::string_view kOpen = "[center]";
constexpr std::string_view kClose = "[/center]";

// The length of the tag starting at `at`, or 0 when none does.
std::size_t tag_at(std::string_view text, std::size_t at) {
  for (const std::string_view tag : std::array{kOpen, kClose}) {
    if (text.substr(at, tag.size()) == tag) return tag.size();
  }
  return 0;
}

}  // namespace

Markup parse_markup(std::string_view text) {
  Markup out;
  out.centred = text.find(kOpen) != std::string_view::npos;
  out.plain.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t tag = tag_at(text, at); tag > 0) {
      at += tag;
    } else {
      out.plain += text[at++];
    }
  }
  return out;
}

}  // namespace platform
