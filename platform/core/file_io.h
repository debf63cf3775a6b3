#pragma once
// The system calls under UserFiles, each with its failure kept as an errno value: reads
// that never block and are bounded, and writes that are on the disk when they return.
#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::file_io {

/// The errno value `error` as a short phrase ("Permission denied").
std::string describe(int error);

/// Follows `path` while it is a link (relative links from their own folder); the path
/// of the entry a rename must replace to write through them.
std::filesystem::path final_target(std::filesystem::path path);

enum class ReadResult { kText, kMissing, kUnreadable, kTooLarge };
/// Opens without blocking (a FIFO, a device), then reads a regular file of at most
/// `max_bytes` into `text`; `info` gets its status, `why` the reason for kUnreadable.
ReadResult read_bounded(const std::filesystem::path& path, std::size_t max_bytes, std::string& text,
                        struct stat& info, std::string& why);

/// Writes all of `text` to `fd` and flushes it to disk; 0 or the errno value of the failure.
int write_all_synced(int fd, std::string_view text);
/// Copies the regular file `from` to a new file `to` (never over an existing one) and
/// flushes it; 0 or an errno value (EEXIST when `to` is taken).
int copy_new(const std::filesystem::path& from, const std::filesystem::path& to, mode_t mode);

/// True when `kept` (never through a link) is a regular file holding the very bytes of the
/// regular file `file`: two names of one file, or two files alike to the last byte.
bool same_bytes(const std::filesystem::path& file, const std::filesystem::path& kept);

}  // namespace platform::file_io
