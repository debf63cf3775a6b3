#pragma once
// The keys the game answers, as a backend or a script reports a press. Names are those of
// the automation interface ("Escape", "space", "alt+Return"), so a script and a person
// reach the same path.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Key { Escape, F11, Left, Right, Up, Down, Return, Space };

struct KeyPress {
  Key key = Key::Escape;
  bool alt = false;
  friend bool operator==(KeyPress a, KeyPress b) = default;
};

/// "Left", "alt+Return", ...; nothing for a name the game does not know.
std::optional<KeyPress> parse_key_name(std::string_view name);
std::string key_name(KeyPress press);

/// F11 and Alt+Enter belong to the window, not to any screen.
bool toggles_fullscreen(KeyPress press);
/// The four arrows, which move the focus.
bool is_arrow(Key key);

}  // namespace platform
