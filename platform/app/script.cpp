#include "platform/app/script.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

namespace platform {
namespace {

std::vector<std::string> split_words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::optional<double> parse_number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> parse_count(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || value < 0) return std::nullopt;
  return value;
}

// The rest of the line after the command word, so paths and file names may hold spaces.
std::string rest_of_line(std::string_view line, std::string_view word) {
  std::string_view rest = line.substr(line.find(word) + word.size());
  const auto first = rest.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  rest = rest.substr(first);
  return std::string(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
}

using Result = std::variant<ScriptCommand, std::string>;

Result expect_words(const std::vector<std::string>& words, std::size_t count) {
  const std::string& name = words[0];
  if (words.size() == count) return ScriptCommand{};
  if (count == 1) return name + " takes no argument";
  return name + " needs " + (count == 2 ? "one argument" : std::to_string(count - 1) + " arguments");
}

}  // namespace

std::variant<ScriptCommand, std::string> parse_script_line(std::string_view line) {
  const std::vector<std::string> words = split_words(line);
  if (words.empty() || words[0].starts_with('#')) return ScriptCommand{};
  const std::string& name = words[0];
  ScriptCommand command;
  if (name == "release" || name == "screenshot") {
    command.argument = rest_of_line(line, name);
    if (command.argument.empty()) return name + " needs one argument";
    command.kind = name == "release" ? ScriptCommand::Kind::Release : ScriptCommand::Kind::Screenshot;
    return command;
  }
  const std::size_t arity = name == "click" ? 3 : (name == "wait" || name == "frames") ? 2 : 1;
  if (name != "wait" && name != "frames" && name != "click" && name != "state" && name != "quit") {
    return "unknown command '" + name + "'";
  }
  if (auto wrong = expect_words(words, arity); std::holds_alternative<std::string>(wrong)) return wrong;
  if (name == "wait") {
    const auto seconds = parse_number(words[1]);
    if (!seconds || *seconds < 0) return "wait needs a number of seconds, 0 or more, not '" + words[1] + "'";
    command.kind = ScriptCommand::Kind::Wait;
    command.seconds = *seconds;
  } else if (name == "frames") {
    const auto frames = parse_count(words[1]);
    if (!frames) return "frames needs a whole number, 0 or more, not '" + words[1] + "'";
    command.kind = ScriptCommand::Kind::Frames;
    command.frames = *frames;
  } else if (name == "click") {
    const auto x = parse_number(words[1]);
    const auto y = parse_number(words[2]);
    if (!x || !y) return "click needs two numbers X Y";
    command.kind = ScriptCommand::Kind::Click;
    command.point = {*x, *y};
  } else {
    command.kind = name == "state" ? ScriptCommand::Kind::State : ScriptCommand::Kind::Quit;
  }
  return command;
}

}  // namespace platform
