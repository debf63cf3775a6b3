#pragma once
// A file made for one write alone, beside the file it will replace: ".NAME.XXXXXXXXXXXX",
// twelve letters or digits from the kernel's random source. Nothing can be planted at a
// name no one can guess, and an existing entry (a link, a FIFO, another game's file of
// the same process number in another namespace) is never opened: another name is drawn.
//
//   int error = 0;
//   if (auto file = create_new_file(folder, "highscore.json", 0644, error)) write(file->fd, ...);
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct NewFile {
  int fd = -1;  ///< open for writing; the caller closes it
  std::filesystem::path path;
};

/// Twelve characters of [0-9A-Za-z], different at every call.
std::string random_suffix();

/// True for a name that create_new_file makes for `stem`: "." STEM "." and a random suffix.
bool is_new_file_name(std::string_view name, std::string_view stem);

/// Creates ".STEM.SUFFIX" in `folder` with `mode` (less the umask), drawing suffixes until
/// one is free; nothing and the reason in `error` (an errno value) when it cannot.
std::optional<NewFile> create_new_file(
    const std::filesystem::path& folder, std::string_view stem, mode_t mode, int& error,
    const std::function<std::string()>& next_suffix = random_suffix);

}  // namespace platform
