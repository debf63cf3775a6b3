#pragma once
// The level catalogue: the fifteen levels (three difficulties by five maps) and the
// unrecorded board, each read from its own data file under the asset root, and the menu's
// fifteen settings beside them. Everything is read and checked once at start, before any
// window opens, so a broken file stops the program with its path instead of misplaying.
//
//   std::string error;
//   auto catalogue = load_catalogue(assets_root, error);   // nothing, and error, on a fault
//   for (const LevelEntry& level : catalogue->levels) ...   // the program registers them
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game_world/scripts/highscore.h"
#include "Game_world/scripts/level_config.h"
#include "Game_world/scripts/menu_settings.h"

namespace game {

inline constexpr const char* kMenuSettingsFile = "Game_world/scenes/MainMenu.json";
inline constexpr const char* kMainBoardFile = "Game_world/scripts/main.json";
// The unrecorded board: the forest set, 30 seconds a board, no record and no trace lines.
inline constexpr const char* kMainBoardName = "main";  // the state line's level `config`
inline constexpr int kMainBoardSeconds = 30;
inline constexpr int kFacesPerSet = 12;

/// A card set: the map's name on the menu, and where its faces lie under sprites/cards/.
/// The folder is given apart from the stem because they differ in case for one set
/// ("Air" / "aircard"), and the file system tells them apart.
struct CardSet {
  const char* map;
  const char* folder;
  const char* stem;
};

inline constexpr std::array<CardSet, 5> kCardSets = {{
    {"forest", "forest", "forestcard"},
    {"lava", "lava", "lavacard"},
    {"water", "water", "watercard"},
    {"ice", "ice", "icecard"},
    {"air", "Air", "aircard"},
}};

/// What a difficulty fixes for its five levels; `folder` holds their screens and data.
struct Difficulty {
  const char* mode;
  const char* folder;
  int countdown_time;
  const char* record_key;
};

inline constexpr std::array<Difficulty, 3> kDifficulties = {{
    {"easy", "Easy", 30, kEasyKey},
    {"medium", "Medium", 20, kMediumKey},
    {"hard", "Hard", 15, kHardKey},
}};

/// The twelve faces of a set in order: sprites/cards/<folder>/<stem><n>.JPG, n = 1..12.
std::vector<std::string> face_paths(std::string_view folder, std::string_view stem);
/// The faces of the map's set; empty for a name that is no map.
std::vector<std::string> map_faces(std::string_view map);

struct LevelEntry {
  std::string name;         // "easy_air", or "main" for the unrecorded board
  std::string screen_path;  // "Game_world/scenes/Easy/easy_air"
  std::string data_file;    // "Game_world/scenes/Easy/script/easy_air.json", under the root
  LevelConfig config;
};

struct Catalogue {
  std::vector<LevelEntry> levels;  // the fifteen by difficulty and map, then the board
  MenuSettings menu;

  const LevelEntry* find_screen(std::string_view screen_path) const;
};

/// Reads and checks every data file under `assets`; nothing, and `error` naming the file
/// and its fault, when one is missing or broken or a face image is absent.
std::optional<Catalogue> load_catalogue(const std::filesystem::path& assets, std::string& error);

}  // namespace game
