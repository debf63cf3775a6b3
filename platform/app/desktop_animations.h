#pragma once

#include <optional>

namespace platform {

/// Whether the desktop wants animations, as its settings portal says
/// (org.gnome.desktop.interface / enable-animations), asked once over the session bus.
/// nullopt when there is no session bus, no portal, or no such setting.
std::optional<bool> desktop_animations_enabled();

}  // namespace platform
