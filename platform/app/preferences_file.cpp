/*
 * Reads the player's options out of a JSON object and writes them back into one. Loading parses
 * the settings text without exceptions and passes the result to one reader per member. Those
 * readers share a pattern: an absent member gives its default silently, while one of the wrong
 * type or value gives the same default and a warning.
 */
#include "platform/app/preferences_file.h"

#include <algorithm>

#include "platform/app/window_settings.h"
#include "platform/core/diagnostics.h"
#include "platform/core/quoted_input.h"

namespace platform {
namespace {

constexpr std::size_t kMaxSettingsBytes = std::size_t{64} * 1024;

// In the words the window's own reading uses: the file, what it lacks, what holds instead.
void damaged(const std::string& file, const char* lacks, const char* instead) {
  platform::warn(
      platform::formatted("%s holds %s; %s", quoted_input(file).c_str(), lacks, instead));
}

int volume_in(const Json& object, const std::string& file) {
  const auto found = object.find("volume");
  if (found == object.end()) return kFullVolume;
  if (found->is_number_integer()) {
    // A number too large for int64 turns negative in this conversion, so the range check refuses
    // it too. With a step of 10, 70 is taken and 75, which leaves 5 over, is not; 70.0 never gets
    // here, since JSON holds it as a float.
    const auto volume = found->get<std::int64_t>();
    if (volume >= 0 && volume <= kFullVolume && volume % kVolumeStep == 0)
      return static_cast<int>(volume);
  }
  damaged(file, "no volume from 0 to 100 in steps of 10", "the volume is 100");
  return kFullVolume;
}

std::optional<Motion> motion_in(const Json& object, const std::string& file) {
  const auto found = object.find("motion");
  if (found == object.end()) return std::nullopt;
  if (found->is_string()) {
    if (const auto motion = motion_named(found->get<std::string>())) return motion;
  }
  damaged(file, "no motion \"full\" or \"calm\"", "the motion is as the desktop asks");
  return std::nullopt;
}

std::string language_in(const Json& object, const std::vector<std::string>& languages,
                        const std::string& file) {
  const auto found = object.find("language");
  if (found == object.end()) return {};
  if (found->is_string()) {
    auto language = found->get<std::string>();
    // The empty string passes without being in `languages`, because it is a valid choice: the
    // desktop's language.
    if (language.empty() ||
        std::find(languages.begin(), languages.end(), language) != languages.end())
      return language;
  }
  damaged(file, "no language the game speaks", "the texts speak the desktop's");
  return {};
}

}  // namespace

Preferences parse_preferences(const Json& object, const std::vector<std::string>& languages,
                              const std::string& file) {
  Preferences preferences;
  // Text that failed to parse arrives as a discarded value, which is no object, so it ends here
  // with the defaults and no warning.
  if (!object.is_object()) return preferences;
  preferences.volume = volume_in(object, file);
  preferences.motion = motion_in(object, file);
  preferences.language = language_in(object, languages, file);
  return preferences;
}

void add_preference_members(const Preferences& preferences, Json& object) {
  // `object` must be an object or null: indexing by name turns null into an object and throws on
  // other types.
  object["volume"] = preferences.volume;
  if (preferences.motion) object["motion"] = motion_name(*preferences.motion);
  object["language"] = preferences.language;
}

Preferences load_preferences(const UserFiles& files, const std::vector<std::string>& languages) {
  const FileRead read = files.read(kWindowSettingsFile, kMaxSettingsBytes);
  if (read.status != FileRead::Status::kText) return {};
  return parse_preferences(Json::parse(read.text, nullptr, false), languages,
                           (files.dir() / kWindowSettingsFile).string());
}

}  // namespace platform
