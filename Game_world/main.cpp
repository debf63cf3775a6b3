// Memory Run: the program. It owns the one Global of the process and hands it to every
// screen it registers; the levels and the menu's settings come from the data files that
// the build places under the asset root, all checked before the first screen.
#include "Game_world/program.h"

int main(int argc, char** argv) {
  game::Global global;
  std::optional<game::Catalogue> catalogue;
  return platform::run_app(argc, argv, game::program_config(global, catalogue));
}
