/*
 * Runs programs in child processes, either to their end with files as streams (run_program) or in
 * dialogue over pipes (LiveProgram). In both, in_child runs after the streams are in place and
 * just before the program replaces the child. A status is the exit code, 127 if the program could
 * not be executed, or -1 if a signal ended it. A LiveProgram that was never waited for is killed
 * and reaped by its destructor.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

#ifndef MEMORY_RUN_BIN_DIR
#define MEMORY_RUN_BIN_DIR "."
#endif

namespace test_support {

std::string program_path(const std::string& program) {
  return program.starts_with('/') ? program : std::string(MEMORY_RUN_BIN_DIR) + "/" + program;
}

namespace {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// In the forked child, once its standard streams are in place.
[[noreturn]] void exec_program(const std::string& exe, const std::vector<std::string>& args) {
  // The pointers borrow from exe and args, which must live until execv; the list has to end in a
  // null pointer.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(exe.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(exe.c_str(), argv.data());
  // Reached only when execv fails. _exit leaves the parent's exit handlers and copied stream
  // buffers alone.
  _exit(127);
}

}  // namespace

std::vector<std::string> ProcessResult::state_lines() const {
  std::vector<std::string> lines;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) {
    if (line.starts_with('{')) lines.push_back(line);
  }
  return lines;
}

ProcessResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input, const std::function<void()>& in_child) {
  namespace fs = std::filesystem;
  const fs::path dir = fresh_temp_dir("memory-run-proc");
  // The temporary stream closes at the end of this statement, so the whole input is on disk before
  // the child opens it.
  std::ofstream(dir / "in") << input;
  const std::string exe = program_path(program);
  const pid_t child = fork();
  if (child == 0) {
    const int in = open((dir / "in").c_str(), O_RDONLY);
    // With files instead of pipes the child can write any amount while the parent just waits; a
    // full pipe that nobody read would block both.
    const int out = open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // The streams are already open here, so a hook that changes user does not cost the child
    // access to them.
    if (in_child) in_child();
    exec_program(exe, args);
  }
  int raw = 0;
  waitpid(child, &raw, 0);
  ProcessResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = read_file(dir / "out");
  result.err = read_file(dir / "err");
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return result;
}

LiveProgram::LiveProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::function<void()>& in_child)
    : dir_(fresh_temp_dir("memory-run-live")) {
  const std::string exe = program_path(program);
  int to_child[2];
  int from_child[2];
  // Close-on-exec drops the original pipe ends in the program, while the dup2 copies stay.
  // Otherwise the program would hold the writing end of its own input and never see it close.
  if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    const int err = open((dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(to_child[0], 0);
    dup2(from_child[1], 1);
    dup2(err, 2);
    ::signal(SIGPIPE, SIG_DFL);
    if (in_child) in_child();
    exec_program(exe, args);
  }
  // The parent gives up the child's ends; if it kept the writing end of the output, read_line
  // would never reach end of file.
  close(to_child[0]);
  close(from_child[1]);
  in_ = to_child[1];
  out_ = from_child[0];
}

LiveProgram::~LiveProgram() {
  if (pid_ > 0 && !waited_) {
    // Killing comes before waiting, since a program still waiting for input might never end by
    // itself.
    kill(pid_, SIGKILL);
    wait();
  }
  close_input();
  if (out_ >= 0) close(out_);
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

bool LiveProgram::send(const std::string& text) {
  // The test itself must not die of a program that stopped reading.
  static const bool ignoring = [] {
    ::signal(SIGPIPE, SIG_IGN);
    return true;
  }();
  (void)ignoring;
  // A pipe may take only part of the text, so the loop goes on from `at`. If the reader has gone,
  // write fails and the result is false. Ignoring SIGPIPE would pass on to programs started later,
  // which is why the constructor restores the default in the child.
  for (std::size_t at = 0; at < text.size();) {
    const ssize_t wrote = write(in_, text.data() + at, text.size() - at);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    at += static_cast<std::size_t>(wrote);
  }
  return true;
}

void LiveProgram::close_input() {
  if (in_ >= 0) close(in_);
  // The -1 makes a second call harmless, as when the destructor follows an explicit close.
  in_ = -1;
}

std::optional<std::string> LiveProgram::read_line() {
  while (true) {
    // One read may bring several lines or part of one: after "a\nb" this returns "a" and keeps "b"
    // until its newline arrives. At end of file such an unfinished rest is not returned.
    if (const auto newline = pending_.find('\n'); newline != std::string::npos) {
      std::string line = pending_.substr(0, newline);
      pending_.erase(0, newline + 1);
      return line;
    }
    char chunk[4096];
    const ssize_t got = read(out_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    pending_.append(chunk, static_cast<std::size_t>(got));
  }
}

void LiveProgram::signal(int number) {
  // After the wait the system may give the same process id to another process, so no signal is
  // sent then.
  if (pid_ > 0 && !waited_) kill(pid_, number);
}

int LiveProgram::wait() {
  // Later calls return the stored status, because a child can be reaped only once.
  if (waited_ || pid_ <= 0) return status_;
  int raw = 0;
  while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
  }
  waited_ = true;
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return status_;
}

// Can be read while the program runs, giving what it has written so far; the file goes with this
// object.
std::string LiveProgram::err() const { return read_file(dir_ / "err"); }

}  // namespace test_support
