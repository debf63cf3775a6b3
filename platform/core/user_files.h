#pragma once
// Files in the per-user data directory. A write goes to a new file of its own beside the
// target (through a link, beside the link's final target), flushed to disk, renamed over
// the old one, and the folder flushed after it: a crash, a power cut or a full disk leaves
// either the old file or the new one, never half of one. A replacement is made under the
// file's lock, from the file as it stands at that moment, so two games on one folder
// never undo each other. A file that cannot be read or may not be written is left
// exactly as it is.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/file_io.h"

namespace platform {

class EventLog;

/// What a read found.
struct FileRead {
  using Status = file_io::ReadResult;
  Status status = Status::kMissing;
  std::string text;  ///< kText: the whole content
  std::string why;   ///< kUnreadable: what stopped the read ("Permission denied")
};

/// The new content of a file, made from what it holds at the moment of writing.
struct Replacement {
  std::string text;
  /// Keep the old file whole first, in the data folder as NAME.damaged (then
  /// NAME.damaged-2, ...), never over an earlier one; a copy that holds the same bytes
  /// already serves again, and one made for a write that then fails is taken back.
  bool keep_old = false;
};

/// What a replacement did.
struct FileWrite {
  bool written = false;
  std::string why;             ///< not written: what stopped it
  std::filesystem::path kept;  ///< written: where the old file is kept, when it is
};

class UserFiles {
 public:
  using MakeText = std::function<Replacement(const FileRead& now)>;

  /// An empty `dir` is no folder at all: nothing reads and every write fails.
  explicit UserFiles(std::filesystem::path dir, EventLog* log = nullptr);

  /// $XDG_DATA_HOME/<app>, else $HOME/.local/share/<app>; nothing when neither is an
  /// absolute path.
  static std::optional<std::filesystem::path> default_dir(std::string_view app);

  /// Creates the directory when missing; false (with one line on stderr) when it cannot.
  bool ensure_dir() const;
  /// Removes the new files of writes of `names` that were cut off (by a kill, a crash),
  /// wherever those files are written: beside a link's final target too. Nothing else.
  void remove_cut_off_writes(const std::vector<std::string>& names) const;
  const std::filesystem::path& dir() const { return dir_; }
  void set_log(EventLog* log) { log_ = log; }
  /// How often a file that another game keeps locked is tried, some 10 ms apart.
  void set_lock_tries(int tries) { lock_tries_ = tries; }

  bool exists(std::string_view name) const;
  /// The file's whole text when it is a regular file (a link to one counts) of at most
  /// `max_bytes`; what else it is otherwise. Never blocks, not even on a FIFO.
  FileRead read(std::string_view name, std::size_t max_bytes) const;
  /// Replaces the file whole with what `make` gives for its current content (read as
  /// read() does), unless it cannot be read or may not be written; the old content stays
  /// whenever the result says not written. The new file keeps the old one's mode. Where
  /// no lock can be had but another game's, it is written without one, said once.
  FileWrite replace(std::string_view name, std::size_t max_bytes, const MakeText& make) const;
  /// Replaces the file whole with `text`; false when that cannot be done.
  bool write_text(std::string_view name, std::string_view text) const;

  // The two halves of a write, apart so a crash between them can be shown harmless.
  /// Writes `text` to a new file beside `name` and flushes it to disk; its path, or
  /// nothing when it cannot be written (no file is left behind then).
  std::optional<std::filesystem::path> stage_text(std::string_view name,
                                                  std::string_view text) const;
  /// Renames a staged file over `name`, then flushes the folder so the rename survives too.
  bool commit(const std::filesystem::path& staged, std::string_view name) const;

 private:
  struct Kept {
    std::filesystem::path path;  ///< empty when the old file could not be kept
    bool made = false;           ///< by this write, rather than found
  };
  Kept keep_old(const std::filesystem::path& target, std::string_view name, std::string& why) const;

  std::filesystem::path dir_;
  EventLog* log_ = nullptr;
  int lock_tries_ = 200;  // some two seconds: far beyond any write's time
  mutable bool told_unlocked_ = false;
};

}  // namespace platform
