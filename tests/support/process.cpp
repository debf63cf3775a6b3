#include "support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

#ifndef MEMORY_RUN_BIN_DIR
#define MEMORY_RUN_BIN_DIR "."
#endif

namespace test_support {
namespace {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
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
  std::ofstream(dir / "in") << input;
  const std::string exe =
      program.starts_with('/') ? program : std::string(MEMORY_RUN_BIN_DIR) + "/" + program;
  const pid_t child = fork();
  if (child == 0) {
    const int in = open((dir / "in").c_str(), O_RDONLY);
    const int out = open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (in_child) in_child();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(exe.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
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

}  // namespace test_support
