/*
 * Runs the game as a child process and talks to it in text: a step sends commands followed by a
 * state request, then skips output until a line that opens with a brace. That state can be turned
 * into the commands for the next step, and the child's memory read by its process id.
 */
#include "game_driver.h"

#include <fstream>
#include <map>
#include <sstream>

namespace soak {

using platform::Json;

namespace {

std::vector<std::string> with_headless(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"--headless", "--script", "-"};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

}  // namespace

GameDriver::GameDriver(const std::vector<std::string>& args, const std::function<void()>& in_child,
                       const std::string& program)
    : program_(program, with_headless(args), in_child) {}

GameDriver::GameDriver(const std::string& program, const std::vector<std::string>& args)
    : program_(program, args) {}

// The state request is appended directly, so commands must be empty or end with a newline.
std::optional<Json> GameDriver::step(const std::string& commands) {
  if (!program_.send(commands + "state\n")) return std::nullopt;
  while (const auto line = program_.read_line()) {
    if (line->starts_with('{')) return Json::parse(*line);
  }
  return std::nullopt;
}

std::string clear_board(const Json& state) {
  std::map<std::string, std::vector<int>> by_face;
  for (const Json& card : state.value("cards", Json::array())) {
    if (card["in_play"]) by_face[card["face"]].push_back(card["index"]);
  }
  std::string commands;
  for (const auto& [face, twins] : by_face) {
    // A face with a single card in play has no pair to release.
    if (twins.size() < 2) continue;
    commands += "release card:" + std::to_string(twins[0]) + "\nwait 0.3\n";
    commands += "release card:" + std::to_string(twins[1]) + "\nwait 0.8\n";
  }
  return commands;
}

long resident_kib(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) {
      // Skips the six characters of the label; from "VmRSS:  5120 kB" the stream reads 5120.
      std::istringstream fields(line.substr(6));
      long kib = 0;
      fields >> kib;
      return kib;
    }
  }
  return 0;
}

}  // namespace soak
