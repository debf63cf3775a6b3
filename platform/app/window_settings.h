#pragma once
// The window's state kept from one run to the next in settings.json, in the per-user data
// folder beside the records, which it never touches; the player's options share the file
// (preferences_file.h). Read once at the start: a missing file gives the defaults, a
// damaged one the defaults and one line on stderr. Written whole, through UserFiles'
// atomic write, once a change has settled (a resize has ended) and at quit; never on every
// step of a drag. Headless runs neither read nor write it.
//
//   SettingsKeeper keeper(files, {load_window_settings(files), load_preferences(files, ...)});
//   keeper.update({window.state(), platform.preferences()}, now);  // every pass; writes when due
//   keeper.flush({window.state(), platform.preferences()});        // at quit
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/json.h"
#include "platform/core/preferences.h"
#include "platform/core/time.h"
#include "platform/core/user_files.h"
#include "platform/core/window_state.h"

namespace platform {

inline constexpr std::string_view kWindowSettingsFile = "settings.json";
/// A change is written once it has held this long: the end of a resize.
inline constexpr Micros kSettingsSettleMicros = 500'000;
/// And never sooner than this after the last write.
inline constexpr Micros kSettingsGapMicros = kMicrosPerSecond;

/// The state a settings text holds, or what is wrong with it in `why`.
std::optional<WindowState> parse_window_settings(std::string_view text, std::string& why);
std::string window_settings_text(const WindowState& state);
/// The members that keep the window's state.
Json window_settings_members(const WindowState& state);

/// The saved state; the defaults when there is none or (after one line on stderr) when the
/// file cannot be read or is damaged.
WindowState load_window_settings(const UserFiles& files);

/// How the window opens: as saved, unless the command line asked for a size; that wins,
/// with the window's frame.
WindowState first_window_state(const std::optional<std::pair<int, int>>& asked_size,
                               const WindowState& saved);

/// All that settings.json keeps.
struct KeptSettings {
  WindowState window;
  Preferences preferences;
  friend bool operator==(const KeptSettings&, const KeptSettings&) = default;
};
std::string kept_settings_text(const KeptSettings& settings);

class SettingsKeeper {
 public:
  /// `on_disk`: what the file holds now, so an unchanged window writes nothing.
  SettingsKeeper(UserFiles& files, KeptSettings on_disk)
      : files_(files), on_disk_(std::move(on_disk)), latest_(on_disk_) {}

  /// The settings at wall time `now`; writes them when a change is due.
  void update(const KeptSettings& settings, Micros now);
  /// When the next write is due; kNever when nothing waits.
  Micros due_at() const;
  /// At quit: writes what has changed since the last write.
  void flush(const KeptSettings& settings);

 private:
  void write();

  UserFiles& files_;
  KeptSettings on_disk_;
  KeptSettings latest_;
  Micros changed_at_ = 0;
  std::optional<Micros> written_at_;
  bool reported_ = false;  // a failed write is said once, not at every change
};

}  // namespace platform
