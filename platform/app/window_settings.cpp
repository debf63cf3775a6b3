/*
 * Reads the window's saved state at the start and writes it back, together with the preferences,
 * as they change. Reading is all or nothing: a file that fails a check gives the default window
 * and a warning, never a mix of saved and default values. Writing goes through SettingsKeeper,
 * which compares the latest settings with those it last handed to the disk and waits until they
 * settle. A final flush writes what is still pending without that wait.
 */
#include "platform/app/window_settings.h"

#include <algorithm>
#include <cstdio>

#include "platform/app/preferences_file.h"
#include "platform/core/diagnostics.h"
#include "platform/core/json.h"
#include "platform/core/quoted_input.h"

namespace platform {
namespace {

// Four members take some 80 bytes; anything far larger is no settings file of ours.
constexpr std::size_t kMaxSettingsBytes = std::size_t{64} * 1024;

// The range is checked in 64 bits before narrowing, so a huge number is refused instead of
// wrapping into a valid size. A fraction such as 800.0 or a quoted number is refused as well.
std::optional<int> side(const Json& object, const char* name, int least) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  const auto value = found->get<std::int64_t>();
  if (value < least || value > kMaxWindowSide) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<bool> flag(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_boolean()) return std::nullopt;
  return found->get<bool>();
}

}  // namespace

// Parsing reports bad syntax by its result, not by an exception, so broken text and a valid array
// both end in the first message. `why` is set only on failure.
std::optional<WindowState> parse_window_settings(std::string_view text, std::string& why) {
  const Json object = Json::parse(text, nullptr, false);
  if (!object.is_object()) {
    why = "is not a JSON object";
    return std::nullopt;
  }
  const auto width = side(object, "width", kMinWindowWidth);
  const auto height = side(object, "height", kMinWindowHeight);
  if (!width || !height) {
    // The limits are spelled out here, so this text must change along with the constants checked
    // above.
    why = "holds no window size from 320x240 to 16384x16384";
    return std::nullopt;
  }
  const auto maximised = flag(object, "maximised");
  const auto fullscreen = flag(object, "fullscreen");
  if (!maximised || !fullscreen) {
    why = "holds no true or false for maximised and fullscreen";
    return std::nullopt;
  }
  return WindowState{{*width, *height}, *maximised, *fullscreen};
}

Json window_settings_members(const WindowState& state) {
  Json object = Json::object();
  object["width"] = state.size.width;
  object["height"] = state.size.height;
  object["maximised"] = state.maximised;
  object["fullscreen"] = state.fullscreen;
  return object;
}

std::string window_settings_text(const WindowState& state) {
  return window_settings_members(state).dump(2) + "\n";
}

std::string kept_settings_text(const KeptSettings& settings) {
  Json object = window_settings_members(settings.window);
  add_preference_members(settings.preferences, object);
  return object.dump(2) + "\n";
}

WindowState load_window_settings(const UserFiles& files) {
  const FileRead read = files.read(kWindowSettingsFile, kMaxSettingsBytes);
  std::string why;
  switch (read.status) {
    // A missing file is no error and gives the defaults without a warning.
    case FileRead::Status::kMissing:
      return {};
    case FileRead::Status::kUnreadable:
      why = "cannot be read (" + read.why + ")";
      break;
    case FileRead::Status::kTooLarge:
      why = "is too large to be settings";
      break;
    case FileRead::Status::kText:
      if (const auto state = parse_window_settings(read.text, why)) return *state;
      break;
  }
  platform::warn(platform::formatted(
      "%s %s; the window opens at its defaults",
      quoted_input((files.dir() / kWindowSettingsFile).string()).c_str(), why.c_str()));
  return {};
}

// A size that was asked for also drops the saved maximised and fullscreen states, as either would
// override it.
WindowState first_window_state(const std::optional<std::pair<int, int>>& asked_size,
                               const WindowState& saved) {
  if (!asked_size) return saved;
  return {{asked_size->first, asked_size->second}, false, false};
}

// Expects the current settings on each call. Every change restarts the settling time, so a window
// being dragged to a new size is written once it rests, not at each step.
void SettingsKeeper::update(const KeptSettings& settings, Micros now) {
  if (settings != latest_) {
    latest_ = settings;
    changed_at_ = now;
  }
  if (now < due_at()) return;
  write();
  written_at_ = now;
}

// With a change at t and the last write at w, the write is due at the later of t plus the settle
// time and w plus the gap. Settings changed back to what was last written are due never, so
// nothing is written.
Micros SettingsKeeper::due_at() const {
  if (latest_ == on_disk_) return kNever;
  const Micros settled = changed_at_ + kSettingsSettleMicros;
  return written_at_ ? std::max(settled, *written_at_ + kSettingsGapMicros) : settled;
}

// Skips both the settle time and the gap, since no later update may come.
void SettingsKeeper::flush(const KeptSettings& settings) {
  latest_ = settings;
  if (latest_ != on_disk_) write();
}

void SettingsKeeper::write() {
  if (files_.dir().empty()) {
    on_disk_ = latest_;  // no folder: nothing to keep it in, said at the start already
    return;
  }
  // The write comes first in the condition, so it is still attempted after a failure was reported;
  // only the warning is held back.
  if (!files_.write_text(kWindowSettingsFile, kept_settings_text(latest_)) && !reported_) {
    reported_ = true;
    platform::warn(
        platform::formatted("cannot write %s; the window's size and the options are not kept",
                            quoted_input((files_.dir() / kWindowSettingsFile).string()).c_str()));
  }
  // Written or not, it is not tried again until the settings change once more.
  on_disk_ = latest_;
}

}  // namespace platform
