#pragma once
// The real program driven over a pipe as an outside tool would: commands in, one state
// line back per step, the game's own lines set aside.
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "support/process.h"

namespace soak {

class GameDriver {
 public:
  /// Starts bin/memory-run (or `program`) headless on a script from standard input, with `args`
  /// added; `in_child` runs in the child just before the program starts.
  explicit GameDriver(const std::vector<std::string>& args,
                      const std::function<void()>& in_child = {},
                      const std::string& program = "memory-run");
  /// Starts `program` with `args` as they are, for a game started by another program.
  GameDriver(const std::string& program, const std::vector<std::string>& args);

  /// Sends `commands` and a `state`; the state line, or nothing once the program is gone.
  std::optional<platform::Json> step(const std::string& commands);
  test_support::LiveProgram& program() { return program_; }

 private:
  test_support::LiveProgram program_;
};

/// "release A / frames / release B / wait" for every pair still on the board, grouped by
/// face; the commands that clear the board a state line shows.
std::string clear_board(const platform::Json& state);

/// The process's resident memory in KiB, from /proc; 0 when it cannot be read.
long resident_kib(int pid);

}  // namespace soak
