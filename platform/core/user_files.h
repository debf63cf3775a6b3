#pragma once
// Files in the per-user data directory. Writes go to a temporary file in the same folder,
// flushed to disk, renamed over the old one, and the folder flushed after it: a crash, a
// power cut or a full disk leaves either the old file or the new one, never half of one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class EventLog;

class UserFiles {
 public:
  /// An empty `dir` is no folder at all: nothing reads and every write fails.
  explicit UserFiles(std::filesystem::path dir, EventLog* log = nullptr);

  /// $XDG_DATA_HOME/<app>, else $HOME/.local/share/<app>; nothing when neither is an
  /// absolute path.
  static std::optional<std::filesystem::path> default_dir(std::string_view app);

  /// Creates the directory when missing, and removes the temporaries that processes which
  /// no longer run left behind; false (with one line on stderr) when it cannot.
  bool ensure_dir() const;
  const std::filesystem::path& dir() const { return dir_; }
  void set_log(EventLog* log) { log_ = log; }

  bool exists(std::string_view name) const;
  /// The whole text, or nothing when the file cannot be read.
  std::optional<std::string> read_text(std::string_view name) const;
  /// Replaces the file whole; false when it cannot be written (the old content stays).
  bool write_text(std::string_view name, std::string_view text) const;

  // The two halves of write_text, apart so a crash between them can be shown harmless.
  /// Writes `text` to a temporary file beside `name` and flushes it to disk; its path, or
  /// nothing when it cannot be written (no temporary is left behind then).
  std::optional<std::filesystem::path> stage_text(std::string_view name,
                                                  std::string_view text) const;
  /// Renames a staged file over `name`, then flushes the folder so the rename survives too.
  bool commit(const std::filesystem::path& staged, std::string_view name) const;

 private:
  void remove_dead_temporaries() const;

  std::filesystem::path dir_;
  EventLog* log_ = nullptr;
};

}  // namespace platform
