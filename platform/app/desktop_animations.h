#pragma once

#include <optional>

namespace platform {

/// Whether the desktop wants animations, as its settings portal says
/// (org.gnome.desktop.interface / enable-animations), asked over the session bus at each
/// call; the game asks once, at start. nullopt when there is no session bus, no portal, no
/// such setting, or no answer within a quarter of a second; never starts a bus of its own.
/// A portal that answers with something else, or not in time, is one line on stderr.
std::optional<bool> desktop_animations_enabled();

}  // namespace platform
