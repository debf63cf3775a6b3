// Several games at once on one data folder, as a player with many windows open: each is
// the real program under random play on the recorded levels (boards cleared, runs lost,
// the menu, other difficulties), and now and then killed with SIGKILL in the middle of
// its steps and started again. At the end the file must be whole and hold, for each
// difficulty, the best record any of them reached, and no write may have failed.
//
//   memory-run-shared-soak [STEPS_PER_GAME] [GAMES] [SEED]     (default 300 steps, 6 games)
#include <signal.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game_driver.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using platform::Json;

namespace {

constexpr std::array<const char*, 3> kModes = {"easy", "medium", "hard"};
constexpr std::array<const char*, 3> kLevels = {"Game_world/scenes/Easy/easy_forest",
                                                "Game_world/scenes/Medium/medium_ice",
                                                "Game_world/scenes/Hard/hard_air"};
constexpr int kKillPercent = 3;

int mode_index(const Json& state) {
  if (!state.contains("level")) return -1;
  const std::string mode = state["level"]["mode"];
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    if (mode == kModes[i]) return static_cast<int>(i);
  }
  return -1;
}

struct Outcome {
  std::array<long, 3> best_seen{};  // records reached and seen in a state line
  std::array<long, 3> may_have{};   // at most this, by a kill just after a record's write
  long steps = 0;
  long boards = 0;
  long kills = 0;
  long starts = 0;
  std::string failures;  // stderr lines that tell of a write not done
};

class Player {
 public:
  Player(unsigned seed, fs::path dir) : random_(seed), dir_(std::move(dir)) {}
  void play(long steps);
  Outcome outcome;

 private:
  int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  void start();
  void end(bool killed);
  std::string next_commands(const Json& state);
  void see(const Json& state);

  std::mt19937 random_;
  fs::path dir_;
  std::unique_ptr<soak::GameDriver> game_;
  Json state_;
};

void Player::start() {
  ++outcome.starts;
  game_ = std::make_unique<soak::GameDriver>(
      std::vector<std::string>{"--screen", kLevels[static_cast<std::size_t>(roll(3))], "--data-dir",
                               dir_.string(), "--seed", std::to_string(random_())});
  state_ = game_->step("").value_or(Json());
}

void Player::end(bool killed) {
  if (killed) {
    game_->program().signal(SIGKILL);
  } else {
    game_->program().send("quit\n");
  }
  game_->program().wait();
  std::istringstream err(game_->program().err());
  for (std::string line; std::getline(err, line);) {
    if (line.find("cannot write") != std::string::npos ||
        line.find("damaged") != std::string::npos) {
      outcome.failures += line + "\n";
    }
  }
  game_.reset();
}

std::string Player::next_commands(const Json& state) {
  if (!state.contains("level")) {
    std::string commands;
    for (int press = roll(3); press > 0; --press) commands += "release mode\n";
    return commands + "release Play\nwait 1.5\n";
  }
  if (state["elements"]["GameOver"]["visible"].get<bool>()) {
    return roll(4) == 0 ? "release GameOver/MainMenu\nwait 1\n" : "release Retry\nframes 3\n";
  }
  const int pick = roll(100);
  if (pick < 80) return soak::clear_board(state) + "wait 0.6\n";
  if (pick < 88) return "wait 40\n";  // the run is lost
  if (pick < 94) return "release Pause\nframes 5\nrelease Resume\nframes 2\n";
  return "change_scene Game_world/scenes/MainMenu 0\nwait 1\n";
}

void Player::see(const Json& state) {
  const int mode = mode_index(state);
  if (mode < 0) return;
  const long score = state["global"]["player_score"];
  auto& best = outcome.best_seen[static_cast<std::size_t>(mode)];
  if (score > best) ++outcome.boards;
  best = std::max(best, score);
}

void Player::play(long steps) {
  start();
  for (long step = 0; step < steps; ++step, ++outcome.steps) {
    if (!state_.is_object()) {
      end(true);
      start();
      continue;
    }
    const std::string commands = next_commands(state_);
    if (roll(100) < kKillPercent) {
      // Killed somewhere in these steps, perhaps inside a write: whatever the board
      // cleared then may have reached the file, one past the score last seen.
      const int mode = mode_index(state_);
      if (mode >= 0) {
        auto& may = outcome.may_have[static_cast<std::size_t>(mode)];
        may = std::max(may, state_["global"]["player_score"].get<long>() + 1);
      }
      game_->program().send(commands);
      std::this_thread::sleep_for(std::chrono::microseconds(roll(20000)));
      ++outcome.kills;
      end(true);
      start();
      continue;
    }
    state_ = game_->step(commands).value_or(Json());
    if (state_.is_object()) see(state_);
  }
  end(false);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  const long steps = argc > 1 ? std::atol(argv[1]) : 300;
  const int games = argc > 2 ? std::atoi(argv[2]) : 6;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
  const fs::path dir = test_support::fresh_temp_dir("memory-run-shared");
  std::vector<std::unique_ptr<Player>> players;
  for (int i = 0; i < games; ++i) {
    players.push_back(std::make_unique<Player>(seed * 1000u + static_cast<unsigned>(i), dir));
  }
  std::vector<std::thread> threads;
  for (auto& player : players) threads.emplace_back([&player, steps] { player->play(steps); });
  for (std::thread& thread : threads) thread.join();

  Outcome all;
  for (const auto& player : players) {
    const Outcome& one = player->outcome;
    for (std::size_t i = 0; i < 3; ++i) {
      all.best_seen[i] = std::max(all.best_seen[i], one.best_seen[i]);
      all.may_have[i] = std::max(all.may_have[i], one.may_have[i]);
    }
    all.steps += one.steps;
    all.boards += one.boards;
    all.kills += one.kills;
    all.starts += one.starts;
    all.failures += one.failures;
  }
  const Json file = Json::parse(read_file(dir / "highscore.json"), nullptr, false);
  std::vector<std::string> strays;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename();
    if (name != "highscore.json" && !name.starts_with(".highscore.json.")) strays.push_back(name);
  }
  fs::remove_all(dir);
  if (!all.failures.empty()) {
    std::fprintf(stderr, "writes not done:\n%s", all.failures.c_str());
    return 1;
  }
  if (!strays.empty()) {
    std::fprintf(stderr, "stray file %s\n", strays.front().c_str());
    return 1;
  }
  if (!file.is_object() || file.size() != 3) {
    std::fprintf(stderr, "not a whole record file: %s\n", file.dump().c_str());
    return 1;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string key = std::string(kModes[i]) + "_highscore";
    const long on_disk = file.value(key, -1L);
    if (on_disk < all.best_seen[i] || on_disk > std::max(all.best_seen[i], all.may_have[i])) {
      std::fprintf(stderr, "%s is %ld; the best any game reached is %ld\n", key.c_str(), on_disk,
                   all.best_seen[i]);
      return 1;
    }
  }
  std::printf(
      "%d games on one folder, %ld steps, %ld starts, %ld kills, %ld new bests seen; the file "
      "holds the best of all: %s\n",
      games, all.steps, all.starts, all.kills, all.boards, file.dump().c_str());
  return 0;
}
