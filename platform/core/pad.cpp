/*
 * Maps pad buttons to script names and back by scanning one small table.
 */
#include "platform/core/pad.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<PadButton, std::string_view>, 7> kNames{{
    {PadButton::A, "a"},
    {PadButton::B, "b"},
    {PadButton::Start, "start"},
    {PadButton::Up, "up"},
    {PadButton::Down, "down"},
    {PadButton::Left, "left"},
    {PadButton::Right, "right"},
}};

}  // namespace

std::optional<PadButton> parse_pad_button(std::string_view name) {
  for (const auto& [button, text] : kNames) {
    if (text == name) return button;
  }
  return std::nullopt;
}

std::string_view pad_button_name(PadButton button) {
  for (const auto& [known, text] : kNames) {
    if (known == button) return text;
  }
  // Reached only by a value outside the table, which has a row for every enumerator; a button
  // added without one gets an empty name.
  return {};
}

}  // namespace platform
