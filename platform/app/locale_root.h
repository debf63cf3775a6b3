#pragma once
// Where the program's message catalogues are, found like its assets: from its own
// location, so a moved prefix keeps its languages.
#include <filesystem>

namespace platform {

/// PREFIX/share/locale for an installed program, build/<preset>/locale for one run from
/// the build tree; the installed place when neither is there (the game is then English).
std::filesystem::path locale_root();

}  // namespace platform
