// Crash-safety of the records: the real program plays a recorded level, clearing board
// after board so that it writes a new record at each clear, and is killed with SIGKILL,
// again and again: every other time at a random moment, otherwise the instant its write
// creates its new file, so that many kills land inside a write. After every kill
// highscore.json must be absent or a whole record file, never older than after the kill
// before, and the file a killed write left must be gone once the next game has started.
// A write's new file is there only while it writes: one left behind proves a kill inside
// a write, and fewer than one such kill in a hundred fails the test. Every other data
// folder holds highscore.json as a link to a file in a folder of its own, where the
// writes then go, and where their leftovers must go too.
//
//   memory-run-kill-test [KILLS] [SEED]     (default 300 kills)
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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
constexpr int kKillsPerFolder = 20;
// A game that makes no write in this long is killed anyway.
constexpr int kWriteWaitMs = 2000;

// Where the writes go: the data folder itself, or the folder that highscore.json leads to.
struct Records {
  fs::path data;
  fs::path folder;
  std::string name;  // the file written in `folder`

  static Records make(bool linked) {
    Records records{test_support::fresh_temp_dir("memory-run-kills"), {}, "highscore.json"};
    records.folder = records.data;
    if (linked) {
      records.folder = records.data / "kept";
      records.name = "mine.json";
      fs::create_directory(records.folder);
      fs::create_symlink("kept/mine.json", records.data / "highscore.json");
    }
    return records;
  }
  bool is_write_in_progress(const std::string& entry) const {
    const std::string prefix = "." + name + ".";
    return entry.starts_with(prefix) && entry.size() == prefix.size() + 12;
  }
  bool is_own(const fs::path& in, const std::string& entry) const {
    if (in == data && (entry == "highscore.json" || (folder != data && entry == "kept")))
      return true;
    return in == folder && (entry == name || entry == "." + name + ".lock");
  }
};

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

// Blocks until a write's new file appears in the watched folder, or the wait runs out.
void wait_for_a_write(int watch, const Records& records) {
  alignas(inotify_event) char events[4096];
  pollfd ready{watch, POLLIN, 0};
  while (::poll(&ready, 1, kWriteWaitMs) > 0) {
    const ssize_t got = ::read(watch, events, sizeof events);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len > 0 && records.is_write_in_progress(event->name)) return;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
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
  std::optional<Records> dir;
  long records_seen[3] = {0, 0, 0};
  int writes_seen = 0;
  int killed_mid_write = 0;
  std::set<std::string> left_by_killed;  // new files of cut-off writes, not yet tidied
  long total_boards = 0;
  for (int kill = 0; kill < kills; ++kill) {
    if (kill % kKillsPerFolder == 0) {
      if (dir) fs::remove_all(dir->data);
      dir = Records::make(kill / kKillsPerFolder % 2 == 1);
      for (long& record : records_seen) record = 0;
      left_by_killed.clear();
    }
    const bool at_a_write = kill % 2 == 1;
    const int watch = at_a_write ? ::inotify_init1(IN_CLOEXEC) : -1;
    if (watch >= 0) ::inotify_add_watch(watch, dir->folder.c_str(), IN_CREATE);
    soak::GameDriver game({"--screen", kLevels[kill % 3], "--data-dir", dir->data.string(),
                           "--seed", std::to_string(seed * 100000u + static_cast<unsigned>(kill))});
    // Start-up takes some tens of milliseconds; the random kills spread over it and the play.
    const auto delay =
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 250000)(random));
    std::thread killer([&game, delay, watch, &dir] {
      if (watch >= 0) {
        wait_for_a_write(watch, *dir);
      } else {
        std::this_thread::sleep_for(delay);
      }
      game.program().signal(SIGKILL);
    });
    const int boards = play_until_killed(game);
    total_boards += boards;
    killer.join();
    if (watch >= 0) ::close(watch);
    const int status = game.program().wait();
    if (status != -1)
      fail(kill, "the program ended by itself, status " + std::to_string(status) + ": " +
                     game.program().err());

    // Only the record file, and the new files of cut-off writes: those of earlier games
    // only while no game has started up since (its start takes them away).
    if (boards > 0) {
      for (const std::string& name : left_by_killed) {
        if (fs::exists(dir->folder / name)) fail(kill, "a start left the cut-off write " + name);
      }
      left_by_killed.clear();
    }
    bool cut_off = false;
    std::vector<fs::path> folders = {dir->data};
    if (dir->folder != dir->data) folders.push_back(dir->folder);
    for (const fs::path& folder : folders) {
      for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (dir->is_own(folder, name)) continue;
        if (folder != dir->folder || !dir->is_write_in_progress(name) || !entry.is_regular_file()) {
          fail(kill, "stray file " + (folder / name).string());
        }
        cut_off = cut_off || left_by_killed.insert(name).second;
      }
    }
    killed_mid_write += cut_off;
    if (!fs::exists(dir->data / "highscore.json")) continue;
    const Json file = Json::parse(read_file(dir->data / "highscore.json"), nullptr, false);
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
  if (dir) fs::remove_all(dir->data);
  if (killed_mid_write * 100 < kills) {
    std::fprintf(stderr, "only %d of %d kills landed inside a write\n", killed_mid_write, kills);
    return 1;
  }
  std::printf(
      "%d kills survived: %ld boards played, %d record changes seen, %d kills inside a write, "
      "every file whole\n",
      kills, total_boards, writes_seen, killed_mid_write);
  return 0;
}
