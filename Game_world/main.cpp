// Memory Run: the program. It owns the one Global of the process and hands it to every
// screen it registers; the levels and the menu's settings come from the data files that
// the build places under the asset root, all checked before the first screen.
#include <cstdio>
#include <optional>

#include "Game_world/scripts/catalogue.h"
#include "Game_world/scripts/global.h"
#include "Game_world/scripts/level.h"
#include "Game_world/tools/transition.h"
#include "platform/app/app.h"

int main(int argc, char** argv) {
  game::Global global;
  std::optional<game::Catalogue> catalogue;
  platform::AppConfig config;
  config.title = "Memory Run";
  config.default_screen = game::kMainMenuPath;
  config.prepare = [&catalogue](const std::filesystem::path& assets) {
    std::string error;
    catalogue = game::load_catalogue(assets, error);
    if (!catalogue) std::fprintf(stderr, "memory-run: %s\n", error.c_str());
    return catalogue.has_value();
  };
  config.register_screens = [&global, &catalogue](platform::ScreenManager& screens) {
    game::register_game(screens, global, *catalogue);
    game::add_transition(screens);
  };
  config.change_scene = [](platform::ScreenManager& screens, const std::string& path,
                           double delay) {
    if (game::Transition* transition = game::find_transition(screens)) {
      transition->change_scene(path, delay);
    }
  };
  config.describe_state = [&global](platform::Json& line) {
    line["global"] = game::describe_global(global);
  };
  return platform::run_app(argc, argv, config);
}
