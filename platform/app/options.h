#pragma once
// The command line of the program, parsed without side effects.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

struct Options {
  bool headless = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> screen;
  std::optional<std::string> data_dir;
  std::optional<std::uint64_t> seed;
  std::optional<std::pair<int, int>> size;  // the window's first size; headless, the view's
  bool help = false;
  bool version = false;
};

/// The options, or a one-line message naming what is wrong.
std::variant<Options, std::string> parse_options(const std::vector<std::string>& args);

std::string usage_text(const std::string& executable);

}  // namespace platform
