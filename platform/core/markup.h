#pragma once
// Label markup: "[center]" centres a text, closed by "[/center]" or by a second
// "[center]"; the tags themselves are never shown.
#include <string>
#include <string_view>

namespace platform {

struct Markup {
  std::string plain;
  bool centred = false;
};

Markup parse_markup(std::string_view text);

}  // namespace platform
