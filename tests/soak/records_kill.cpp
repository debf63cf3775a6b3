// Crash-safety of the records: the real program plays a recorded level, clearing board
// after board so that it writes a new record at each clear, and is killed with SIGKILL at
// a random moment, again and again. After every kill highscore.json must be absent or a
// whole record file, never older than after the kill before, and no temporary file of a
// dead process may be left beside it once the next one has started up.
//
//   memory-run-kill-test [KILLS] [SEED]     (default 300 kills)
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "game_driver.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using platform::Json;

namespace {

constexpr const char* kKeys[] = {"easy_highscore", "medium_highscore", "hard_highscore"};
constexpr const char* kLevels[] = {"Game_world/scenes/Easy/easy_forest",
                                   "Game_world/scenes/Medium/medium_lava",
                                   "Game_world/scenes/Hard/hard_water"};
// A data folder serves this many kills; a fresh one keeps the records low, so that every
// run soon beats them and writes at each board it clears.
constexpr int kKillsPerFolder = 40;

[[noreturn]] void fail(int kill, const std::string& why) {
  std::fprintf(stderr, "kill %d: %s\n", kill, why.c_str());
  std::exit(1);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Plays until the program is killed; the number of boards it saw cleared.
int play_until_killed(soak::GameDriver& game) {
  int boards = 0;
  for (auto state = game.step(""); state;
       state = game.step(soak::clear_board(*state) + "wait 0.6\n")) {
    ++boards;
  }
  return boards;
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 300;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  std::mt19937 random(seed);
  fs::path dir;
  long records_seen[3] = {0, 0, 0};
  int writes_seen = 0;
  int killed_mid_write = 0;
  std::set<std::string> temps_allowed;
  long total_boards = 0;
  for (int kill = 0; kill < kills; ++kill) {
    if (kill % kKillsPerFolder == 0) {
      if (!dir.empty()) fs::remove_all(dir);
      dir = test_support::fresh_temp_dir("memory-run-kills");
      for (long& record : records_seen) record = 0;
      temps_allowed.clear();
    }
    soak::GameDriver game({"--screen", kLevels[kill % 3], "--data-dir", dir.string(), "--seed",
                           std::to_string(seed * 100000u + static_cast<unsigned>(kill))});
    // Start-up takes some tens of milliseconds; the kills spread over it and the play.
    const auto delay =
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 250000)(random));
    std::thread killer([&game, delay] {
      std::this_thread::sleep_for(delay);
      game.program().signal(SIGKILL);
    });
    const int boards = play_until_killed(game);
    total_boards += boards;
    killer.join();
    const int status = game.program().wait();
    if (status != -1)
      fail(kill, "the program ended by itself, status " + std::to_string(status) + ": " +
                     game.program().err());

    // Only the record file, and at most the temporary of the process just killed; those
    // of earlier ones only while no process has started up since (it removes them).
    const std::string own_temp = "highscore.json.tmp-" + std::to_string(game.program().pid());
    if (boards > 0) temps_allowed.clear();
    temps_allowed.insert(own_temp);
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename();
      if (name != "highscore.json" && !temps_allowed.contains(name)) {
        fail(kill, "stray file " + name);
      }
      killed_mid_write += name == own_temp;
    }
    if (!fs::exists(dir / "highscore.json")) continue;
    const Json file = Json::parse(read_file(dir / "highscore.json"), nullptr, false);
    if (!file.is_object() || file.size() != 3)
      fail(kill, "not a whole record file: " + file.dump());
    for (int i = 0; i < 3; ++i) {
      const Json& value = file.value(kKeys[i], Json());
      if (!value.is_number_integer() || value.get<long>() < 0) {
        fail(kill, std::string(kKeys[i]) + " is not a whole number of 0 or more");
      }
      if (value.get<long>() < records_seen[i]) {
        fail(kill, std::string(kKeys[i]) + " fell from " + std::to_string(records_seen[i]) +
                       " to " + value.dump());
      }
      writes_seen += value.get<long>() > records_seen[i];
      records_seen[i] = value.get<long>();
    }
  }
  if (!dir.empty()) fs::remove_all(dir);
  std::printf(
      "%d kills survived: %ld boards played, %d record changes seen, %d kills inside a write, "
      "every file whole\n",
      kills, total_boards, writes_seen, killed_mid_write);
  return 0;
}
