#pragma once
// gettext opens its catalogues with a blocking open(), on the first text it translates: a
// FIFO where one should be would hang the game before its first frame, and nothing could
// stop it. This finds such a name among the catalogues the session's language may open.
//
//   std::setlocale(LC_MESSAGES, "");
//   if (const auto why = catalogue_in_the_way(domain, dir)) { warn(*why); /* none bound */ }
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The first catalogue of `domain` under `locale_dir` that gettext may open for the
/// session's languages (LANGUAGE and the LC_MESSAGES locale, as set up already) and that
/// is there but no regular file, said as "'PATH' is a FIFO".
std::optional<std::string> catalogue_in_the_way(const std::string& domain,
                                                const std::filesystem::path& locale_dir);

}  // namespace platform
