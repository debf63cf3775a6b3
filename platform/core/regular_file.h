#pragma once
// Libraries that open a file by name (gettext's catalogues, SDL's controller mappings)
// block on a FIFO until a writer comes, and read a device without end. Before such a name
// is handed on, this says whether something else than a regular file lies there.
//
//   if (const auto what = not_regular_file(path)) warn(path + " is " + *what + "; skipped");
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// What lies at `path` (links followed) when it is there and no regular file: "a FIFO",
/// "a folder", "a device", "a socket". Nothing for a regular file, or when nothing can be
/// found there: the library then fails to open it at once and carries on.
std::optional<std::string> not_regular_file(const std::filesystem::path& path);

}  // namespace platform
