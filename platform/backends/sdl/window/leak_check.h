#pragma once
// Helps the address sanitizer's leak check see through SDL's shutdown. SDL unloads the
// GL driver it loaded (and the driver unloads its own parts); whatever those libraries
// still held then looks leaked, because the pointers to it were unmapped with them.

namespace platform::sdl {

/// Under the sanitizer, keeps every library loaded so far in memory until exit; elsewhere
/// does nothing. Call before the window's SDL subsystems stop.
void keep_libraries_for_leak_check();

}  // namespace platform::sdl
