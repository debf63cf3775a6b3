#pragma once
// A level screen on the headless platform: a seeded generator (so the deal is known), a
// private data folder, the generated assets, and one Global, as the program has them.
//
//   GameHarness game;                 // the unrecorded board, started
//   auto [a, b] = game.pairs()[0];    // grid indices of the first face's two cards
//   game.release_card(a);  game.frames(15);
#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Game_world/scenes/card.h"
#include "Game_world/scripts/catalogue.h"
#include "Game_world/scripts/global.h"
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/level_config.h"
#include "Game_world/scripts/screen_paths.h"
#include "platform/app/headless_loop.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/core/platform.h"

namespace test_support {

/// The game's catalogue as the build placed it under the asset root (read once).
const game::Catalogue& catalogue();
/// The unrecorded board's configuration from its data file.
game::LevelConfig main_board_config();
/// The configuration of a level by its name ("hard_air").
game::LevelConfig level_config(std::string_view name);

/// Whole frames that cover `micros` of game time.
std::int64_t frames_for(platform::Micros micros);

/// Asks for the whole game (the menu and every level of the catalogue), with no screen open.
struct WholeGame {};

class GameHarness {
 public:
  explicit GameHarness(std::uint64_t seed = 1, game::LevelConfig config = main_board_config());
  explicit GameHarness(WholeGame, std::uint64_t seed = 1);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  game::Global global;

  platform::Platform& platform() { return platform_; }
  platform::ScreenManager& screens() { return platform_.screens(); }
  platform::HeadlessBackend& backend() { return backend_; }
  /// The private data folder, where highscore.json goes.
  const std::filesystem::path& data_dir() const { return data_dir_; }
  /// Loads the current screen afresh, as a cleared board does.
  void restart();
  /// Switches to the screen at `path` at once.
  void open(const std::string& path);
  /// The current screen, whatever it is.
  platform::Screen& screen();
  game::Level& level();
  game::Card& card(int index);
  template <typename T>
  T& element(std::string_view path) {
    return *checked(screen().find_as<T>(path), path);
  }

  void frames(std::int64_t count);
  /// One frame lasting `dt`, as after a stall.
  void long_frame(platform::Micros dt);
  std::int64_t frame_index() const { return platform_.steps(); }
  /// The next frame's length.
  platform::Micros next_frame_micros() const;
  /// Press and release at the centre of the card's button, as a player would.
  void release_card(int index);
  void release(std::string_view path);
  void press_release(platform::Vec2 at);
  /// True while a resolution timer runs or a card animates.
  bool busy();
  /// Runs frames until the board is no longer busy (a bounded number of them).
  void settle();
  /// Finds the four pairs, one after the other; the screen has reloaded when it returns.
  void clear_board();

  /// Grid indices of the two cards of each face, in the order the faces were drawn.
  std::vector<std::array<int, 2>> pairs();

  /// Events recorded since the harness started, oldest first.
  const std::vector<std::string>& events();
  int count_events(std::string_view prefix);
  std::string output() const { return out_.text(); }
  const std::vector<std::string>& missing_assets() const { return missing_assets_; }

 private:
  struct Bare {};
  GameHarness(Bare, std::uint64_t seed);
  template <typename T>
  static T* checked(T* found, std::string_view path);
  void collect_events();

  std::filesystem::path data_dir_;
  platform::LinesInMemory out_;
  std::vector<std::string> missing_assets_;
  std::vector<std::string> events_;
  platform::HeadlessBackend backend_;
  platform::Platform platform_;
  platform::HeadlessLoop loop_{platform_};
};

template <typename T>
T* GameHarness::checked(T* found, std::string_view path) {
  if (found == nullptr) throw std::runtime_error("no element at " + std::string(path));
  return found;
}

}  // namespace test_support
