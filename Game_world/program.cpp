/*
 * Ties the game to the platform through callbacks, so nothing is loaded or registered while the
 * configuration is being built. The order of the calls matters: prepare must have filled the
 * catalogue before register_screens dereferences it.
 */
#include "Game_world/program.h"

#include <cstdio>

#include "Game_world/scenes/main_menu.h"
#include "Game_world/scripts/highscore.h"
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/screen_paths.h"
#include "Game_world/tools/transition.h"
#include "platform/core/diagnostics.h"

namespace game {

void register_game(platform::ScreenManager& screens, Global& global, const Catalogue& catalogue) {
  register_main_menu(screens, global, catalogue.menu);
  for (const LevelEntry& level : catalogue.levels) {
    register_level(screens, global, level.screen_path, level.name, level.config);
  }
}

platform::AppConfig program_config(Global& global, std::optional<Catalogue>& catalogue) {
  platform::AppConfig config;
  config.title = "Memory Run";
  config.default_screen = kMainMenuPath;
  config.data_files = {save_path};
  config.prepare = [&catalogue](const std::filesystem::path& assets) {
    // A catalogue already loaded is kept, so a repeated call neither reads the files again nor
    // replaces it.
    if (catalogue) return true;
    std::string error;
    catalogue = load_catalogue(assets, error);
    // After a failed load the optional is still empty, so the reason is reported and prepare
    // returns false.
    if (!catalogue) platform::error(error);
    return catalogue.has_value();
  };
  config.register_screens = [&global, &catalogue](platform::ScreenManager& screens) {
    register_game(screens, global, *catalogue);
    add_transition(screens);
  };
  config.change_scene = [](platform::ScreenManager& screens, const std::string& path,
                           double delay) {
    // With no transition found the request is dropped and the current screen stays.
    if (Transition* transition = find_transition(screens)) transition->change_scene(path, delay);
  };
  config.describe_state = [&global](platform::Json& line) {
    line["global"] = describe_global(global);
  };
  return config;
}

}  // namespace game
