#pragma once
// The unrecorded board: the forest set, 30 seconds a board, no record and no trace lines.
// It is a level screen like the others, reached by its path; no menu setting names it.
#include <string>
#include <string_view>
#include <vector>

#include "Game_world/scripts/global.h"
#include "Game_world/scripts/level_config.h"
#include "platform/core/screen_manager.h"

namespace game {

inline constexpr const char* kMainBoardPath = "Game_world/scripts/main";
inline constexpr const char* kMainBoardName = "main";  // the state line's level `config`
inline constexpr int kFacesPerSet = 12;

/// The twelve faces of a set in order: sprites/cards/<folder>/<stem><n>.JPG, n = 1..12.
/// The folder is given apart from the stem because they differ in case for one set
/// ("Air" / "aircard"), and the file system tells them apart.
std::vector<std::string> face_paths(std::string_view folder, std::string_view stem);

LevelConfig main_board_config();

/// Registers the unrecorded board's level screen under kMainBoardPath.
void register_main_board(platform::ScreenManager& screens, Global& global);

}  // namespace game
