#pragma once
// Gives back the code pages that a burst of one-off work left mapped. Starting SDL binds
// some sixty libraries' symbols and runs their set-up, and the controller layer and the
// sound server's handshake do the same later; the kernel maps every page touched with its
// neighbours, and all of it stays in the resident set for the whole run, most never run
// again: some 8 MiB of a 1280x720 session's peak. Dropped after each burst, a page that is
// used again costs one minor fault, served from the page cache, not the disk.
//
//   open the window; release_code_pages();   // and after each later start-up of the kind
#include <cstddef>

namespace platform::sdl {

/// Unmaps from this process the resident pages of the read-only segments (code, constants,
/// symbol tables) of the program and every library loaded; none of them is written, so
/// nothing is lost, and what runs again maps back in. Writable segments, the relocated
/// ones made read-only after loading among them, are left alone. Returns the bytes of the
/// ranges given back.
std::size_t release_code_pages();

}  // namespace platform::sdl
