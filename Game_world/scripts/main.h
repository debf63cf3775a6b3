#pragma once
// The unrecorded board: the forest set, 30 seconds a board, no record and no trace lines
// (its data file is Game_world/scripts/main.json). It is a level screen like the others,
// reached by its path; no menu setting names it.

namespace game {

inline constexpr const char* kMainBoardPath = "Game_world/scripts/main";
inline constexpr const char* kMainBoardName = "main";  // the state line's level `config`
inline constexpr int kMainBoardSeconds = 30;
inline constexpr int kFacesPerSet = 12;

}  // namespace game
