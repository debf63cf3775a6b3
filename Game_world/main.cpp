// Memory Run: the program. It owns the one Global of the process and hands it to every
// screen it registers.
#include "Game_world/scripts/global.h"
#include "Game_world/scripts/main.h"
#include "Game_world/tools/transition.h"
#include "platform/app/app.h"

int main(int argc, char** argv) {
  game::Global global;
  platform::AppConfig config;
  config.title = "Memory Run";
  // The main menu (Game_world/scenes/MainMenu) becomes the first screen once it exists.
  config.default_screen = game::kMainBoardPath;
  config.register_screens = [&global](platform::ScreenManager& screens) {
    game::register_main_board(screens, global);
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
