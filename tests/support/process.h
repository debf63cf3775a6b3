#pragma once
// Runs one of the built programs with a script on standard input, for end-to-end tests.
#include <functional>
#include <string>
#include <vector>

namespace test_support {

struct ProcessResult {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
  /// The lines of standard output that are state lines, parsed later by the caller.
  std::vector<std::string> state_lines() const;
};

/// Runs bin/<program> (from the build's bin folder), or the program at an absolute path,
/// with `args`, feeding `input`. `in_child` runs in the child just before the program
/// starts, with its standard streams already in place: to change the environment, the
/// working folder or a stream.
ProcessResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input, const std::function<void()>& in_child = {});

}  // namespace test_support
