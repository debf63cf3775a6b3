#pragma once
// What tells one level screen from another. A Level is made with one and never changes it.
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

// Trace-line texts; a level prints those its config lists, each directly followed by a
// decimal value ("score:4"). The spellings are the ones the logs have always carried.
inline constexpr const char* kTraceReadyScore = "readyscore:";
inline constexpr const char* kTraceGlobal = "global:";
inline constexpr const char* kTraceNewHighscore = "New higscore:";
inline constexpr const char* kTraceScore = "score:";
inline constexpr const char* kTraceGameOverScore = "Goverscore:";

struct LevelConfig {
  std::string mode;                       // "easy", "medium", "hard"; empty when unrecorded
  std::string map;                        // the card set by its menu name, e.g. "forest"
  std::vector<std::string> Textures;      // the set's twelve face images, faces 1 to 12
  int countdown_time = 30;                // whole seconds per board
  std::optional<std::string> record_key;  // "easy_highscore", ...; none: no file access
  std::set<std::string> traces;           // which trace lines this level prints
};

}  // namespace game
