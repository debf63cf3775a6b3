#pragma once
// The state every screen shares for the life of the process. The program owns the one
// instance and hands it to each screen by reference; a switch or reload of a screen
// never touches it, which is how a run's score survives the reload after every board.
#include <string>

#include "platform/core/json.h"

namespace game {

inline constexpr const char* kAudioOn = "audio: on";
inline constexpr const char* kAudioOff = "audio: off";

struct Global {
  int player_score = 0;    // boards cleared in the run in progress
  int easy_highscore = 0;  // records as last loaded from the high-score file
  int medium_highscore = 0;
  int hard_highscore = 0;
  std::string audio = kAudioOn;  // compared as exact text: only "audio: on" is heard
};

/// The "global" member of a state line.
platform::Json describe_global(const Global& global);

}  // namespace game
