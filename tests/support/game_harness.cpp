/*
 * Sets up a headless platform on a fresh data folder, puts one level or the whole game on it, and
 * plays it through pointer events and counted frames. Presses on cards and elements all end in
 * press_release, and time passes through frames or long_frame; each of these then moves the
 * platform's waiting events into events_, so the history stays in order. The level, its cards and
 * other elements are looked up anew on each call, because a cleared or restarted board loads its
 * screen afresh. A failed lookup throws, so a test stops there instead of using a null pointer.
 */
#include "support/game_harness.h"

#include <algorithm>
#include <stdexcept>

#include "Game_world/scripts/level_timing.h"
#include "Game_world/scripts/main.h"
#include "support/temp_dir.h"

namespace test_support {

const game::Catalogue& catalogue() {
  // A throw inside the initialiser leaves the static unset, so the next call tries to load again;
  // after a success every caller shares this one object.
  static const game::Catalogue loaded = [] {
    std::string error;
    auto read = game::load_catalogue(MEMORY_RUN_TEST_ASSETS, error);
    if (!read) throw std::runtime_error(error);
    return *std::move(read);
  }();
  return loaded;
}

game::LevelConfig level_config(std::string_view name) {
  for (const game::LevelEntry& level : catalogue().levels) {
    if (level.name == name) return level.config;
  }
  throw std::runtime_error("no level " + std::string(name));
}

game::LevelConfig main_board_config() { return level_config(game::kMainBoardName); }

std::int64_t frames_for(platform::Micros micros) {
  // Adding one less than a second's micros before dividing rounds up. At 60 frames a second,
  // 250000 gives exactly 15 frames, while 250001 gives 16.
  return (micros * platform::kFrameHz + platform::kMicrosPerSecond - 1) /
         platform::kMicrosPerSecond;
}

GameHarness::GameHarness(Bare, std::uint64_t seed)
    : data_dir_(fresh_temp_dir("memory-run-game-test")),
      backend_({1280, 720}, {},
               [this](const std::string& path) -> std::string {
                 // An asset that exists gets an empty answer; any other gets an error text and is
                 // noted for missing_assets(). That list is declared before backend_, so it exists
                 // before this callback can run and outlives it.
                 if (std::filesystem::exists(std::filesystem::path(MEMORY_RUN_TEST_ASSETS) / path))
                   return {};
                 missing_assets_.push_back(path);
                 return "missing";
               }),
      platform_(backend_, platform::UserFiles(data_dir_), platform::Random(seed), out_) {}

GameHarness::GameHarness(std::uint64_t seed, game::LevelConfig config) : GameHarness(Bare{}, seed) {
  // The delegated constructor has finished by now, so if registering or opening throws, the
  // destructor still runs and removes the data folder.
  game::register_level(screens(), global, game::kMainBoardPath, game::kMainBoardName,
                       std::move(config));
  open(game::kMainBoardPath);
}

GameHarness::GameHarness(WholeGame, std::uint64_t seed) : GameHarness(Bare{}, seed) {
  game::register_game(screens(), global, catalogue());
}

GameHarness::~GameHarness() {
  std::error_code ignored;
  std::filesystem::remove_all(data_dir_, ignored);
}

void GameHarness::open(const std::string& path) {
  screens().open(path);
  collect_events();
}

platform::Screen& GameHarness::screen() {
  if (screens().current() == nullptr) throw std::runtime_error("no screen is open");
  return *screens().current();
}

game::Level& GameHarness::level() {
  auto* level = dynamic_cast<game::Level*>(screens().current());
  if (level == nullptr) throw std::runtime_error("the current screen is no level");
  return *level;
}

void GameHarness::restart() {
  screens().open(screen().resource_path());
  collect_events();
}

game::Card& GameHarness::card(int index) {
  return element<game::Card>("card:" + std::to_string(index));
}

void GameHarness::frames(std::int64_t count) {
  loop_.run_frames(count);
  collect_events();
}

void GameHarness::long_frame(platform::Micros dt) {
  platform_.frame(dt);
  collect_events();
}

platform::Micros GameHarness::next_frame_micros() const {
  // A sixtieth of a second is no whole number of microseconds, so the length is the distance
  // between two frame starts and not a constant.
  return platform::frame_start_micros(frame_index() + 1) -
         platform::frame_start_micros(frame_index());
}

void GameHarness::release_card(int index) {
  press_release(card(index).button().screen_rect().centre());
}

void GameHarness::release(std::string_view path) {
  press_release(element<platform::Element>(path).screen_rect().centre());
}

void GameHarness::press_release(platform::Vec2 at) {
  loop_.pointer(platform::PointerEvent::Phase::Press, at);
  loop_.pointer(platform::PointerEvent::Phase::Release, at);
  collect_events();
}

bool GameHarness::busy() {
  // Both timers are looked up on the current screen, so this throws on a screen without them, such
  // as one that is not a level.
  if (element<platform::Timer>("DeleteTimer").running() ||
      element<platform::Timer>("TurnBackTimer").running()) {
    return true;
  }
  const auto& dealt = level().dealt();
  return std::any_of(dealt.begin(), dealt.end(),
                     [](const game::Card* card) { return card->animator().playing().has_value(); });
}

void GameHarness::settle() {
  // Far more than any resolution takes; a board still busy then is a fault to report.
  constexpr std::int64_t kMaxFrames = 10 * platform::kFrameHz;
  // The board is tested before each frame, so an idle one runs no frames at all.
  for (std::int64_t i = 0; i < kMaxFrames && busy(); ++i) frames(1);
  if (busy()) throw std::runtime_error("the board never settled");
}

void GameHarness::clear_board() {
  // The pairs are worked out once, before the first press, and held as indices instead of card
  // pointers, so they stay usable while cards go and the screen reloads.
  for (const auto& [first, second] : pairs()) {
    release_card(first);
    release_card(second);
    // The two spans are added before rounding up to frames, so the next pair is pressed only after
    // both the flip and the delete timer have had their time.
    frames(frames_for(game::timing::kFlipMicros + game::timing::kDeleteTimerMicros));
  }
}

std::vector<std::array<int, 2>> GameHarness::pairs() {
  std::vector<std::array<int, 2>> found;
  for (const std::string& face : level().textures) {
    std::vector<int> holders;
    for (const game::Card* dealt : level().dealt()) {
      if (dealt->face() == face) holders.push_back(dealt->index);
    }
    // Checked for each face, so a bad deal throws here instead of giving a wrong pair. If dealt()
    // lists cards 1 and 6 with this face, the entry is {1, 6}.
    if (holders.size() != 2) throw std::runtime_error("a face must lie on exactly two cards");
    found.push_back({holders[0], holders[1]});
  }
  return found;
}

const std::vector<std::string>& GameHarness::events() {
  // Collecting first picks up events raised by calls made directly on the platform. The reference
  // is to the live history, which grows with later calls.
  collect_events();
  return events_;
}

int GameHarness::count_events(std::string_view prefix) {
  int count = 0;
  for (const std::string& event : events()) count += event.starts_with(prefix) ? 1 : 0;
  return count;
}

void GameHarness::collect_events() {
  for (std::string& event : platform_.events().take()) events_.push_back(std::move(event));
}

}  // namespace test_support
