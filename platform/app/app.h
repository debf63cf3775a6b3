#pragma once
// The program shell shared by the game and the test bed: command line, backend choice,
// the frame loop and scripted play. A program registers its screens and runs.
//
//   int main(int argc, char** argv) {
//     Global global;
//     platform::AppConfig config{.title = "Memory Run", .default_screen =
//     "Game_world/scenes/MainMenu"}; config.register_screens = [&](platform::ScreenManager&
//     screens) { ... }; config.describe_state = [&](platform::Json& line) { line["global"] = ...;
//     }; return platform::run_app(argc, argv, config);
//   }
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/screen_manager.h"

namespace platform {

struct AppConfig {
  std::string title = "Memory Run";
  std::string executable = "memory-run";
  std::string default_screen;
  /// The files the program writes in its data folder; a start removes what writes of
  /// them (and of the shell's own settings) left when they were cut off, and nothing else.
  std::vector<std::string> data_files;
  /// Called once with the asset root, before anything is registered and before any window
  /// opens; false ends the program with status 1 (it has said why on stderr).
  std::function<bool(const std::filesystem::path& assets)> prepare;
  /// Called once, before the first screen starts.
  std::function<void(ScreenManager&)> register_screens;
  /// Adds the program's own members to every state line (the game adds "global").
  std::function<void(Json&)> describe_state;
  /// What the script command `change_scene PATH [DELAY]` calls: the program's scene
  /// transition, as a screen would call it. Without one the command is a script error.
  std::function<void(ScreenManager&, const std::string& path, double delay_seconds)> change_scene;
};

/// Runs the program; returns the process's exit status.
int run_app(int argc, char** argv, const AppConfig& config);

}  // namespace platform
