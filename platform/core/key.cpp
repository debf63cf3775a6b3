/*
 * Translates key presses to names and back through one table read in both directions, and sorts
 * out the presses that mean fullscreen or an arrow.
 */
#include "platform/core/key.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kAltPrefix = "alt+";

constexpr std::array<std::pair<Key, std::string_view>, 8> kNames{{
    {Key::Escape, "Escape"},
    {Key::F11, "F11"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Return, "Return"},
    {Key::Space, "space"},
}};

}  // namespace

std::optional<KeyPress> parse_key_name(std::string_view name) {
  KeyPress press;
  // The prefix is cut first, so "alt+Return" looks up "Return" with alt set. The match is exact:
  // "return" finds nothing, nor does "alt+" alone.
  if (name.starts_with(kAltPrefix)) {
    press.alt = true;
    name.remove_prefix(kAltPrefix.size());
  }
  for (const auto& [key, key_text] : kNames) {
    if (key_text != name) continue;
    press.key = key;
    return press;
  }
  return std::nullopt;
}

std::string key_name(KeyPress press) {
  std::string name = press.alt ? std::string(kAltPrefix) : std::string();
  for (const auto& [key, key_text] : kNames) {
    if (key == press.key) name += key_text;
  }
  return name;
}

bool toggles_fullscreen(KeyPress press) {
  // F11 counts with or without alt, Return only with it.
  return press.key == Key::F11 || (press.key == Key::Return && press.alt);
}

bool is_arrow(Key key) {
  return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

}  // namespace platform
