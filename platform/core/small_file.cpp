/*
 * Maps the outcome of one bounded read to a SmallFile holding either the text or a fault with its
 * reason, never both.
 */
#include "platform/core/small_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/core/file_io.h"

namespace platform {
namespace {

SmallFile fault(SmallFile::Fault kind, std::string error) {
  SmallFile out;
  out.fault = kind;
  out.error = std::move(error);
  return out;
}

}  // namespace

SmallFile read_small_file(const std::filesystem::path& file, std::size_t max_bytes) {
  std::string text;
  // Zeroed because the check after the switch takes a mode of 0 to mean that no status was filled
  // in.
  struct stat info {};
  std::string why;
  switch (file_io::read_bounded(file, max_bytes, text, info, why)) {
    case file_io::ReadResult::kText: {
      SmallFile out;
      out.text = std::move(text);
      return out;
    }
    case file_io::ReadResult::kMissing:
      return fault(SmallFile::Fault::Missing, file_io::describe(ENOENT));
    case file_io::ReadResult::kTooLarge:
      return fault(SmallFile::Fault::TooLarge,
                   "larger than " + std::to_string(max_bytes) + " bytes");
    case file_io::ReadResult::kUnreadable:
      break;
  }
  // The status is known only when the open succeeded: then it was no regular file.
  const bool opened_something_else = info.st_mode != 0 && !S_ISREG(info.st_mode);
  // A filled-in mode of a FIFO gives NotRegular; a mode still 0, or a regular file whose read
  // failed, gives Unreadable.
  return fault(opened_something_else ? SmallFile::Fault::NotRegular : SmallFile::Fault::Unreadable,
               why);
}

}  // namespace platform
