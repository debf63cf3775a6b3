// Soak under random play: the real program played for virtual hours by a driver that
// releases cards and buttons, clicks anywhere, pauses, uses the power-ups, goes to the
// menu and back and retries after a game over. After every step the state line must show
// what the rules promise, and the process's memory must stay flat once warmed up.
//
//   memory-run-soak [HOURS] [SEED]     (default 1 virtual hour)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "game_driver.h"
#include "support/temp_dir.h"

using platform::Json;

namespace {

constexpr const char* kMenu = "Game_world/scenes/MainMenu";
constexpr const char* kRecordKeys[] = {"easy_highscore", "medium_highscore", "hard_highscore"};

struct Figures {
  long steps = 0;
  long boards = 0;
  long game_overs = 0;
  long menu_visits = 0;
};

class Soak {
 public:
  explicit Soak(unsigned seed) : random_(seed) {}

  std::string next_commands(const Json& state);
  /// Dies with a message naming the step when `now` breaks a rule given `before`.
  void check(const Json& before, const Json& now, const std::string& commands);
  Figures figures;

 private:
  int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  [[noreturn]] void fail(const std::string& why, const std::string& commands, const Json& now) {
    std::fprintf(stderr, "step %ld after \"%s\": %s\nstate: %s\n", figures.steps, commands.c_str(),
                 why.c_str(), now.dump().c_str());
    std::exit(1);
  }
  std::string level_commands(const Json& state);

  std::mt19937 random_;
  long records_[3] = {0, 0, 0};
  double settle_by_ = -1;  // game time by which the camera is back at (0, 0); -1: it is
};

bool on_level(const Json& state) { return state.contains("level"); }

bool game_over(const Json& state) {
  return on_level(state) && state["elements"]["GameOver"]["visible"].get<bool>();
}

bool paused_by_panel(const Json& state) {
  return on_level(state) && state["elements"]["pause"]["visible"].get<bool>();
}

std::string Soak::level_commands(const Json& state) {
  if (game_over(state)) {
    if (roll(4) == 0) {
      ++figures.menu_visits;
      return "release GameOver/MainMenu\nwait 1\n";
    }
    return "release Retry\nframes " + std::to_string(1 + roll(5)) + "\n";
  }
  if (paused_by_panel(state))
    return roll(5) == 0 ? "click 640 360\n" : "release Resume\nframes 2\n";
  const int pick = roll(100);
  if (pick < 45) {
    // One pair found, as a player who remembers would.
    const std::string all = soak::clear_board(state);
    if (all.empty()) return "wait 0.5\n";
    std::size_t end = 0;
    for (int line = 0; line < 4 && end != std::string::npos; ++line) end = all.find('\n', end + 1);
    return all.substr(0, end + 1);
  }
  if (pick < 62) {
    return "release card:" + std::to_string(roll(8)) + "\nframes " + std::to_string(1 + roll(40)) +
           "\n";
  }
  if (pick < 72) {
    return "click " + std::to_string(roll(1280)) + " " + std::to_string(roll(720)) + "\nframes " +
           std::to_string(1 + roll(30)) + "\n";
  }
  if (pick < 77) return "release Pause\nframes " + std::to_string(1 + roll(20)) + "\n";
  if (pick < 84) {
    static const char* const kPowerUps[] = {"Add_time", "Time_freeze", "Eye_spy"};
    return std::string("release ") + kPowerUps[roll(3)] + "\nframes " +
           std::to_string(1 + roll(60)) + "\n";
  }
  if (pick < 95) return "wait " + std::to_string(roll(5000) / 1000.0) + "\n";
  if (pick < 98) return "wait " + std::to_string(10 + roll(25)) + "\n";  // time may run out
  ++figures.menu_visits;
  return std::string("change_scene ") + kMenu + " " + std::to_string(roll(2) * 0.5) + "\nwait 2\n";
}

std::string Soak::next_commands(const Json& state) {
  if (on_level(state)) return level_commands(state);
  switch (roll(6)) {
    case 0:
      return "release mode\nframes 2\n";
    case 1:
      return "release map\nframes 2\n";
    case 2:
      return "release settings\nframes 2\n";
    default:
      return "release Play\nwait 1.5\n";
  }
}

void Soak::check(const Json& before, const Json& now, const std::string& commands) {
  const Json& global = now["global"];
  for (int i = 0; i < 3; ++i) {
    const long record = global[kRecordKeys[i]];
    if (record < records_[i]) fail(std::string(kRecordKeys[i]) + " fell", commands, now);
    records_[i] = record;
  }
  // A pause that outlives its screen would leave the next one deaf: the menu to Play and
  // mode, a level with no panel to leave by and a countdown that never runs.
  const bool paused = now["paused"].get<bool>();
  if (!on_level(now)) {
    if (paused) fail("the menu stands paused", commands, now);
    return;
  }
  if (game_over(now) && paused_by_panel(now))
    fail("the pause panel shows under the game-over panel", commands, now);
  if (paused && !game_over(now) && !paused_by_panel(now))
    fail("a level stands paused with no panel shown", commands, now);
  const Json& level = now["level"];
  if (level["cards"].size() > 8) fail("more than eight cards", commands, now);
  const std::string set = level["map"].get<std::string>() + "card";
  for (const Json& texture : level["textures"]) {
    if (texture.get<std::string>().find(set) == std::string::npos) {
      fail("a face from outside the level's set: " + texture.dump(), commands, now);
    }
  }
  for (const Json& card : now["cards"]) {
    bool known = false;
    for (const Json& texture : level["textures"]) known = known || card["face"] == texture;
    if (!known) fail("card " + card["index"].dump() + " shows a face not dealt", commands, now);
  }
  const int left = level["countdown_seconds_left"];
  if (left < 0) fail("countdown_seconds_left below 0", commands, now);
  if (game_over(now) != (left == 0))
    fail("a game over without the time run out, or not at 0", commands, now);
  const bool same_run = on_level(before) && !game_over(before) && !game_over(now) &&
                        before["screen"] == now["screen"] &&
                        commands.find("change_scene") == std::string::npos;
  if (same_run &&
      global["player_score"].get<long>() < before["global"]["player_score"].get<long>()) {
    fail("the score fell within a run", commands, now);
  }
  if (same_run &&
      global["player_score"].get<long>() > before["global"]["player_score"].get<long>()) {
    ++figures.boards;
  }
  if (game_over(now) && !game_over(before)) ++figures.game_overs;
  // A shake ends by easing back over one beat: after that, with no new shake, the camera
  // is at (0, 0) exactly. A paused screen holds the return, so the pause adds to its time.
  const Json& elements = now["elements"];
  const bool shaking = elements["Camera/screen_shake/duration"]["running"].get<bool>();
  const double time = now["time"];
  if (shaking || now["camera_offset"] == Json::array({0.0, 0.0}) || !on_level(before) ||
      before["screen"] != now["screen"]) {
    settle_by_ = -1;
  } else if (settle_by_ < 0) {
    settle_by_ =
        time + elements["Camera/screen_shake/frequency"]["wait_time"].get<double>() + 1.0 / 60;
  } else if (now["paused"].get<bool>() || before["paused"].get<bool>()) {
    settle_by_ += time - before["time"].get<double>();
  } else if (time > settle_by_ + 1e-9) {
    fail("the camera is off (0, 0) a beat after the shake ended", commands, now);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const double hours = argc > 1 ? std::atof(argv[1]) : 1.0;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  const std::filesystem::path dir = test_support::fresh_temp_dir("memory-run-soak");
  soak::GameDriver game({"--data-dir", dir.string(), "--seed", std::to_string(seed)});
  Soak soak(seed);
  auto state = game.step("");
  if (!state) {
    std::fprintf(stderr, "the program did not start: %s\n", game.program().err().c_str());
    return 1;
  }
  const double end = hours * 3600;
  long warm_kib = 0;
  long peak_kib = 0;
  long last_kib = 0;
  while ((*state)["time"].get<double>() < end) {
    const std::string commands = soak.next_commands(*state);
    auto next = game.step(commands);
    if (!next) {
      std::fprintf(stderr, "the program ended at step %ld after \"%s\": %s\n", soak.figures.steps,
                   commands.c_str(), game.program().err().c_str());
      return 1;
    }
    ++soak.figures.steps;
    soak.check(*state, *next, commands);
    state = std::move(next);
    if (soak.figures.steps % 250 == 0) {
      last_kib = soak::resident_kib(game.program().pid());
      // Warmed up after the first tenth: every screen built, every image path seen.
      if (warm_kib == 0 && (*state)["time"].get<double>() >= end / 10) warm_kib = last_kib;
      if (warm_kib != 0) peak_kib = std::max(peak_kib, last_kib);
    }
  }
  last_kib = soak::resident_kib(game.program().pid());
  game.program().send("quit\n");
  const int status = game.program().wait();
  std::filesystem::remove_all(dir);
  std::printf(
      "%.2f virtual hours in %ld steps: %ld boards cleared, %ld game overs, %ld menu visits; "
      "resident memory %ld KiB after warm-up, %ld KiB at the end, %ld KiB at most\n",
      (*state)["time"].get<double>() / 3600, soak.figures.steps, soak.figures.boards,
      soak.figures.game_overs, soak.figures.menu_visits, warm_kib, last_kib, peak_kib);
  if (status != 0) {
    std::fprintf(stderr, "quit ended with status %d\n", status);
    return 1;
  }
  // Noise is a few pages of the allocator; a leak grows with the hours. Under the address
  // sanitizer freed memory waits in a quarantine that grows by design: nothing to judge.
#ifndef __SANITIZE_ADDRESS__
  if (warm_kib > 0 && peak_kib > warm_kib + std::max(2048L, warm_kib / 20)) {
    std::fprintf(stderr, "resident memory grew from %ld KiB to %ld KiB\n", warm_kib, peak_kib);
    return 1;
  }
#endif
  return 0;
}
