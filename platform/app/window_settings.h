#pragma once
// The window's state kept from one run to the next in settings.json, in the per-user data
// folder beside the records, which it never touches. Read once at the start: a missing
// file gives the defaults, a damaged one the defaults and one line on stderr. Written
// whole, through UserFiles' atomic write, once a change has settled (a resize has ended)
// and at quit; never on every step of a drag. Headless runs neither read nor write it.
//
//   WindowSettingsKeeper keeper(files, load_window_settings(files));
//   keeper.update(window.state(), now);   // every pass; writes when due
//   keeper.flush(window.state());         // at quit
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

/// The saved state; the defaults when there is none or (after one line on stderr) when the
/// file cannot be read or is damaged.
WindowState load_window_settings(const UserFiles& files);

/// How the window opens: as saved, unless the command line asked for a size; that wins,
/// with the window's frame.
WindowState first_window_state(const std::optional<std::pair<int, int>>& asked_size,
                               const WindowState& saved);

class WindowSettingsKeeper {
 public:
  /// `on_disk`: what the file holds now, so an unchanged window writes nothing.
  WindowSettingsKeeper(UserFiles& files, WindowState on_disk)
      : files_(files), on_disk_(on_disk), latest_(on_disk) {}

  /// The window's state at wall time `now`; writes it when a change is due.
  void update(const WindowState& state, Micros now);
  /// When the next write is due; kNever when nothing waits.
  Micros due_at() const;
  /// At quit: writes what has changed since the last write.
  void flush(const WindowState& state);

 private:
  void write();

  UserFiles& files_;
  WindowState on_disk_;
  WindowState latest_;
  Micros changed_at_ = 0;
  std::optional<Micros> written_at_;
  bool reported_ = false;  // a failed write is said once, not at every change
};

}  // namespace platform
