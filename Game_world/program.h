#pragma once
// The program's configuration: its screens, its scene changes and its part of the state
// line, shared by the program and by the tools that drive the same game in-process.
#include <optional>

#include "Game_world/scripts/catalogue.h"
#include "Game_world/scripts/global.h"
#include "platform/app/app.h"

namespace game {

/// Registers the menu and every level screen of the catalogue.
void register_game(platform::ScreenManager& screens, Global& global, const Catalogue& catalogue);

/// The configuration of Memory Run. `prepare` loads `catalogue` from the asset root when it
/// is still empty; `global` and `catalogue` must outlive every use of the configuration.
platform::AppConfig program_config(Global& global, std::optional<Catalogue>& catalogue);

}  // namespace game
