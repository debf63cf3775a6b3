#pragma once
// Runs one of the built programs with a script on standard input, for end-to-end tests.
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
/// with `args`, feeding `input`.
ProcessResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input);

}  // namespace test_support
