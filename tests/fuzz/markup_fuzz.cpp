// Label text comes from the game and from records on disk: whatever the bytes, the markup
// parser returns, drops only its tags, and says "centred" exactly when a [center] is there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::Markup markup = platform::parse_markup(text);
  if (markup.plain.size() > text.size()) std::abort();
  if (markup.centred != (text.find("[center]") != std::string_view::npos)) std::abort();
  // Text without tags comes back as it was.
  if (markup.plain.size() == text.size() && markup.plain != text) std::abort();
  return 0;
}
