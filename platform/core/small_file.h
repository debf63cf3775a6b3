#pragma once
// The whole of a small file the program did not write itself (a data file, a cached
// path), read without trusting what lies at its name: a FIFO there cannot block the read,
// a link to a device or a runaway file cannot fill memory.
//
//   const SmallFile file = read_small_file(path, kMaxDataFileBytes);
//   if (!file.text) fail(path, file.error);
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Installed data files are a few KiB; anything past this is not one of ours.
constexpr std::size_t kMaxDataFileBytes = std::size_t{1} << 20;

struct SmallFile {
  enum class Fault { None, Missing, NotRegular, TooLarge, Unreadable };

  std::optional<std::string> text;  // the whole file; nothing on a fault
  Fault fault = Fault::None;
  std::string error;  // a short reason for a message, "not a regular file"; empty when read
};

/// Reads `file` (links followed) when it is a regular file of at most `max_bytes`.
SmallFile read_small_file(const std::filesystem::path& file, std::size_t max_bytes);

}  // namespace platform
