/*
 * Builds the catalogue from JSON files and hands it on as registered screens. Each level goes
 * through read_level, which parses its file, checks the shape, compares it with what its place
 * demands, looks for its face images and only then appends it. The menu settings come last, since
 * each one is looked up among the levels already read. One Reader carries the asset root and the
 * error text through all these steps, and the first fault ends the load.
 */
#include "Game_world/scripts/catalogue.h"

#include <algorithm>
#include <set>

#include "Game_world/scenes/main_menu.h"
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/main.h"
#include "platform/core/json.h"
#include "platform/core/quoted_input.h"
#include "platform/core/small_file.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::Json;
using platform::quoted_input;

// The closed list parse_level accepts: a trace text missing here is refused in a level's file.
const std::set<std::string> kTraceTexts = {kTraceReadyScore, kTraceGlobal, kTraceNewHighscore,
                                           kTraceScore, kTraceGameOverScore};
const std::set<std::string> kLevelMembers = {"mode", "map", "countdown_time", "record_key",
                                             "traces"};

// A fault in one file: the message starts with the file's full path, quoted.
struct Reader {
  const fs::path& assets;
  std::string& error;

  // Returns false so that a check can report its fault and leave in one statement.
  bool fail(const std::string& file, const std::string& why) {
    error = quoted_input((assets / file).string()) + ": " + why;
    return false;
  }

  bool read_json(const std::string& file, Json& out) {
    // A level's data is a few hundred bytes: a FIFO, a device or a huge file in its place
    // is refused before anything is read.
    const platform::SmallFile read =
        platform::read_small_file(assets / file, platform::kMaxDataFileBytes);
    if (read.fault == platform::SmallFile::Fault::Missing) return fail(file, "missing");
    if (!read.text) return fail(file, read.error);
    // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
    out = Json::parse(*read.text, nullptr, false);
    if (out.is_discarded()) return fail(file, "not valid JSON");
    // parse_level and read_menu look members up by name with a default, which the JSON library
    // allows only on an object.
    if (!out.is_object()) return fail(file, "not a JSON object");
    return true;
  }
};

// A value from a file, fit for a one-line message whatever it holds.
std::string shown(const Json& value) {
  return value.is_string() ? quoted_input(value.get<std::string>()) : value.dump();
}

// The shape of a level's data, before it is compared with what its place demands; the
// fault, or nothing.
std::string parse_level(const Json& json, LevelConfig& config) {
  for (const auto& [key, value] : json.items()) {
    if (!kLevelMembers.contains(key)) return "unknown member " + quoted_input(key);
  }
  if (!json.contains("mode") || !json["mode"].is_string()) return "mode must be a text";
  if (!json.contains("map") || !json["map"].is_string()) return "map must be a text";
  const Json& time = json.value("countdown_time", Json());
  // Compared as 64 bits, so a huge number meets the range check before it is narrowed to int. A
  // value written 30.0 is refused, being no integer to the parser.
  if (!time.is_number_integer() || time.get<std::int64_t>() <= 0 ||
      time.get<std::int64_t>() > 3600) {
    return "countdown_time must be whole seconds, 1 to 3600";
  }
  // Absent and null count alike here and leave config.record_key unset; fits_place then decides
  // whether the level may go without one.
  const Json& key = json.value("record_key", Json());
  if (!key.is_null() && !key.is_string()) return "record_key must be a text or null";
  const Json& traces = json.value("traces", Json());
  if (!traces.is_array()) return "traces must be a list";
  config.mode = json["mode"];
  config.map = json["map"];
  config.countdown_time = time.get<int>();
  if (key.is_string()) config.record_key = key.get<std::string>();
  for (const Json& trace : traces) {
    if (!trace.is_string() || !kTraceTexts.contains(trace.get<std::string>())) {
      return "unknown trace " + shown(trace);
    }
    if (!config.traces.insert(trace.get<std::string>()).second) {
      return "trace " + shown(trace) + " listed twice";
    }
  }
  // The faces follow from the map's name, not from the file, and an empty list means no set has
  // that name.
  config.Textures = map_faces(config.map);
  if (config.Textures.empty()) return "no map " + quoted_input(config.map);
  return {};
}

// What the level's place in the catalogue demands: its difficulty's time and record, and
// the map its name carries. The unrecorded board keeps no record and has no difficulty.
std::string fits_place(const LevelConfig& config, const Difficulty* difficulty, const char* map) {
  if (config.map != map) return "map must be " + quoted_input(map);
  if (difficulty == nullptr) {
    if (!config.mode.empty()) return "mode must be empty";
    if (config.record_key) return "record_key must be null";
    if (config.countdown_time != kMainBoardSeconds) {
      return "countdown_time must be " + std::to_string(kMainBoardSeconds);
    }
    return {};
  }
  if (config.mode != difficulty->mode) return "mode must be " + quoted_input(difficulty->mode);
  if (config.countdown_time != difficulty->countdown_time) {
    return "countdown_time must be " + std::to_string(difficulty->countdown_time);
  }
  // An unset record_key differs from any text, so a null in a difficulty's level is refused here.
  if (config.record_key != difficulty->record_key) {
    return "record_key must be " + quoted_input(difficulty->record_key);
  }
  return {};
}

bool faces_present(Reader& reader, const LevelEntry& entry) {
  for (const std::string& face : entry.config.Textures) {
    // The overload with an error code does not throw: a path that cannot be examined counts as
    // missing.
    std::error_code ignored;
    if (!fs::is_regular_file(reader.assets / face, ignored)) {
      return reader.fail(entry.data_file, "face image " + face + " is missing");
    }
  }
  return true;
}

// `entry` comes with its names filled and its config empty. It joins the catalogue only after the
// last check, so out.levels holds no half-checked level. A null `difficulty` marks the unrecorded
// board.
bool read_level(Reader& reader, LevelEntry entry, const Difficulty* difficulty, const char* map,
                Catalogue& out) {
  Json json;
  if (!reader.read_json(entry.data_file, json)) return false;
  std::string why = parse_level(json, entry.config);
  if (why.empty()) why = fits_place(entry.config, difficulty, map);
  if (!why.empty()) return reader.fail(entry.data_file, why);
  if (!faces_present(reader, entry)) return false;
  out.levels.push_back(std::move(entry));
  return true;
}

// Each setting must name the screen of the level with its difficulty and map.
bool read_menu(Reader& reader, Catalogue& out) {
  Json json;
  if (!reader.read_json(kMenuSettingsFile, json)) return false;
  for (const auto& item : json.items()) {
    // A named reference, not a structured binding: clang 14 cannot capture those.
    const std::string& key = item.key();
    const bool known = std::any_of(kMenuSettings.begin(), kMenuSettings.end(),
                                   [&key](const MenuSetting& s) { return key == s.name; });
    if (!known) return reader.fail(kMenuSettingsFile, "unknown setting " + quoted_input(key));
  }
  // The loop above refuses extra names; this one refuses absent ones, which read as null.
  for (const MenuSetting& setting : kMenuSettings) {
    const Json& value = json.value(setting.name, Json());
    if (!value.is_string()) {
      return reader.fail(kMenuSettingsFile, std::string(setting.name) + " must name a screen");
    }
    const LevelEntry* level = out.find_screen(value.get<std::string>());
    // An existing screen is not enough: a setting for easy and air that names the easy_ice screen
    // fails on the map.
    if (level == nullptr || level->config.mode != setting.mode ||
        level->config.map != setting.map) {
      return reader.fail(kMenuSettingsFile, std::string(setting.name) + " must name the " +
                                                setting.mode + " " + setting.map + " level");
    }
    out.menu.*setting.field = value.get<std::string>();
  }
  return true;
}

}  // namespace

// For "Air" and "aircard" this gives sprites/cards/Air/aircard1.JPG up to aircard12.JPG, with no
// zero padding.
std::vector<std::string> face_paths(std::string_view folder, std::string_view stem) {
  std::vector<std::string> paths;
  paths.reserve(kFacesPerSet);
  for (int n = 1; n <= kFacesPerSet; ++n) {
    paths.push_back("sprites/cards/" + std::string(folder) + "/" + std::string(stem) +
                    std::to_string(n) + ".JPG");
  }
  return paths;
}

// The match is exact and case counts: "air" finds a set, "Air" does not.
std::vector<std::string> map_faces(std::string_view map) {
  for (const CardSet& set : kCardSets) {
    if (map == set.map) return face_paths(set.folder, set.stem);
  }
  return {};
}

// The result points into `levels`, so it holds only until that vector changes; null when no level
// has the path.
const LevelEntry* Catalogue::find_screen(std::string_view screen_path) const {
  for (const LevelEntry& level : levels) {
    if (level.screen_path == screen_path) return &level;
  }
  return nullptr;
}

std::optional<Catalogue> load_catalogue(const fs::path& assets, std::string& error) {
  Reader reader{assets, error};
  Catalogue catalogue;
  for (const Difficulty& difficulty : kDifficulties) {
    for (const CardSet& set : kCardSets) {
      // For hard and ice: name hard_ice, screen Game_world/scenes/Hard/hard_ice, data
      // Game_world/scenes/Hard/script/hard_ice.json.
      const std::string name = std::string(difficulty.mode) + "_" + set.map;
      const std::string scenes = std::string("Game_world/scenes/") + difficulty.folder + "/";
      LevelEntry entry{name, scenes + name, scenes + "script/" + name + ".json", {}};
      if (!read_level(reader, std::move(entry), &difficulty, set.map, catalogue))
        return std::nullopt;
    }
  }
  LevelEntry board{kMainBoardName, kMainBoardPath, kMainBoardFile, {}};
  if (!read_level(reader, std::move(board), nullptr, "forest", catalogue)) return std::nullopt;
  if (!read_menu(reader, catalogue)) return std::nullopt;
  return catalogue;
}

// Takes the catalogue as load_catalogue checked it and tests nothing again; the board goes through
// the same call as the levels.
void register_game(platform::ScreenManager& screens, Global& global, const Catalogue& catalogue) {
  register_main_menu(screens, global, catalogue.menu);
  for (const LevelEntry& level : catalogue.levels) {
    register_level(screens, global, level.screen_path, level.name, level.config);
  }
}

}  // namespace game
