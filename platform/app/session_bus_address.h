#pragma once

#include <string>

namespace platform {

/// The session bus's address as libdbus finds it: `named` (DBUS_SESSION_BUS_ADDRESS) when
/// set, else the socket `bus` in `runtime_dir` (XDG_RUNTIME_DIR) when there is one. Entries
/// that would autolaunch a bus are left out; empty when no bus is left to reach.
std::string session_bus_address(const char* named, const char* runtime_dir);

}  // namespace platform
