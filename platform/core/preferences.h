#pragma once
// The player's options that every screen honours: how loud the sounds are, how much the
// view moves, and which language the texts speak. The windowed shell keeps them in
// settings.json; filling the screen is the window's own state, kept with its size.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Calm: nothing moves that tells the player nothing; a card still turns.
enum class Motion { Full, Calm };

inline constexpr int kFullVolume = 100;
/// The options move the volume in steps of this many percent.
inline constexpr int kVolumeStep = 10;

struct Preferences {
  int volume = kFullVolume;      // percent of every sound's loudness, a multiple of kVolumeStep
  std::optional<Motion> motion;  // nothing: as the desktop asks
  std::string language;          // a catalogue's language ("de", "pt_BR"); "": the desktop's

  friend bool operator==(const Preferences&, const Preferences&) = default;
};

/// "full" or "calm", as settings.json and state lines spell them.
std::string_view motion_name(Motion motion);
std::optional<Motion> motion_named(std::string_view name);

/// The motion of a player who has not chosen: calm exactly where the desktop says its
/// animations are off; full where it says they are on, or says nothing.
Motion motion_for_desktop(std::optional<bool> animations_enabled);

/// The offered volume nearest `percent`: a step of kVolumeStep from 0 to kFullVolume.
int offered_volume(double percent);

}  // namespace platform
