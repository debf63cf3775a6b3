/*
 * Builds the forest board's level settings, with twelve numbered card pictures and a 30-second
 * countdown, and registers them as a level screen under the main board's path.
 */
#include "Game_world/scripts/main.h"

#include "Game_world/scripts/level.h"

namespace game {

std::vector<std::string> face_paths(std::string_view folder, std::string_view stem) {
  std::vector<std::string> paths;
  paths.reserve(kFacesPerSet);
  // Numbers start at 1, so the forest set runs from forestcard1.JPG to forestcard12.JPG.
  for (int n = 1; n <= kFacesPerSet; ++n) {
    paths.push_back("sprites/cards/" + std::string(folder) + "/" + std::string(stem) +
                    std::to_string(n) + ".JPG");
  }
  return paths;
}

LevelConfig main_board_config() {
  LevelConfig config;
  config.map = "forest";
  config.Textures = face_paths("forest", "forestcard");
  config.countdown_time = 30;
  return config;
}

void register_main_board(platform::ScreenManager& screens, Global& global) {
  register_level(screens, global, kMainBoardPath, kMainBoardName, main_board_config());
}

}  // namespace game
