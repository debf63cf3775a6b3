#pragma once
// The state every screen shares for the life of the process. The program owns the one
// instance and hands it to each screen by reference; a switch or reload of a screen
// never touches it, which is how a run's score survives the reload after every board.
#include <string>

#include "Game_world/scripts/highscore.h"
#include "platform/core/json.h"

namespace game {

inline constexpr const char* kAudioOn = "audio: on";
inline constexpr const char* kAudioOff = "audio: off";

struct Global {
  int player_score = 0;          // boards cleared in the run in progress
  Records records;               // as last loaded from the high-score file by a level screen
  std::string audio = kAudioOn;  // compared as exact text: only "audio: on" is heard
  bool record_in_run = false;    // a board clear of the run in progress beat its record
};

/// The "global" member of a state line.
platform::Json describe_global(const Global& global);

}  // namespace game
