#pragma once
// Runs one of the built programs with a script on standard input, for end-to-end tests.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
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

/// A program of the build by name (in the build's bin folder), or any program by its
/// absolute path.
std::string program_path(const std::string& program);

/// Runs bin/<program> (from the build's bin folder), or the program at an absolute path,
/// with `args`, feeding `input`. `in_child` runs in the child just before the program
/// starts, with its standard streams already in place: to change the environment, the
/// working folder or a stream.
ProcessResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input, const std::function<void()>& in_child = {});

/// A program running beside the test, talked to over pipes as a driver would: lines in,
/// lines out, signals, and its end. A program still running at destruction is killed.
class LiveProgram {
 public:
  LiveProgram(const std::string& program, const std::vector<std::string>& args,
              const std::function<void()>& in_child = {});
  ~LiveProgram();
  LiveProgram(const LiveProgram&) = delete;
  LiveProgram& operator=(const LiveProgram&) = delete;

  /// Writes to the program's standard input; false once it no longer reads.
  bool send(const std::string& text);
  /// Closes the program's standard input.
  void close_input();
  /// The next line of its standard output, without the newline; nothing at its end.
  std::optional<std::string> read_line();
  void signal(int number);
  /// Waits for the end: the exit status, or -1 when a signal ended it.
  int wait();
  /// Its standard error so far.
  std::string err() const;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string pending_;
  std::filesystem::path dir_;
  bool waited_ = false;
  int status_ = -1;
};

}  // namespace test_support
