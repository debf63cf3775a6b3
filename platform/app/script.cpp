/*
 * Turns one line of script text into a ScriptCommand or a message saying what is wrong with it,
 * keeping no state between lines. The line is split into words, and the first word picks the path:
 * commands whose argument may hold spaces take the raw rest of the line, change_scene, key and pad
 * have their own parsers, and the remaining ones share a check of the word count before their
 * numbers are read. Each range is checked here, so a command that is returned holds finite numbers
 * within its limits.
 */
#include "platform/app/script.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/quoted_input.h"

namespace platform {
namespace {

// Words between blanks, as the C locale counts them.
std::vector<std::string> split_words(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::vector<std::string> words;
  // For "key  Left" with two blanks, `from` is 0 and `end` 3, then `from` is 5 and `end` npos. The
  // last substr is cut at the line's end, and searching from npos gives npos, which ends the loop.
  for (std::size_t from = line.find_first_not_of(kBlanks); from != std::string_view::npos;) {
    const std::size_t end = line.find_first_of(kBlanks, from);
    words.emplace_back(line.substr(from, end - from));
    from = line.find_first_not_of(kBlanks, end);
  }
  return words;
}

// The whole word must be a number: "1.5s" stops at the s and is refused. from_chars ignores the
// locale, so the decimal point is a dot everywhere, and it accepts "inf" and "nan", which is why
// isfinite is asked as well.
std::optional<double> parse_number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Whole numbers only: "12.5" stops at the dot and is refused, and a value too large for int64
// comes back as an error instead of wrapping.
std::optional<std::int64_t> parse_count(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || value < 0) return std::nullopt;
  return value;
}

// The rest of the line after the command word, so paths and file names may hold spaces.
std::string rest_of_line(std::string_view line, std::string_view word) {
  // Only blanks can stand before the command word, so the first match is the command itself even
  // when the argument repeats it.
  std::string_view rest = line.substr(line.find(word) + word.size());
  const auto first = rest.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  rest = rest.substr(first);
  // For "release\r" only the \r is left at this point: find_last_not_of gives npos, npos + 1 wraps
  // to 0, and the result is empty, which the caller reports as a missing argument.
  return std::string(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
}

using Result = std::variant<ScriptCommand, std::string>;

constexpr double kDefaultSceneDelaySeconds = 0.5;
constexpr double kLongestSceneDelaySeconds = 24 * 60 * 60;

// change_scene PATH [DELAY]: a screen path has no blanks, so a third word is the delay.
Result parse_change_scene(const std::vector<std::string>& words) {
  if (words.size() < 2 || words.size() > 3) {
    return "change_scene needs a screen path and an optional delay";
  }
  ScriptCommand command;
  command.kind = ScriptCommand::Kind::ChangeScene;
  command.argument = words[1];
  command.seconds = kDefaultSceneDelaySeconds;
  if (words.size() == 3) {
    const auto delay = parse_number(words[2]);
    if (!delay || *delay < 0 || *delay > kLongestSceneDelaySeconds) {
      return "change_scene needs a delay in seconds, 0 to 86400, not " + quoted_input(words[2]);
    }
    command.seconds = *delay;
  }
  return command;
}

// `count` includes the command word, so "click 5" with a count of 3 gives "click needs 2
// arguments". The command returned on success is an empty placeholder: callers look only for the
// message and then build their own.
Result expect_words(const std::vector<std::string>& words, std::size_t count) {
  const std::string& name = words[0];
  if (words.size() == count) return ScriptCommand{};
  if (count == 1) return name + " takes no argument";
  return name + " needs " +
         (count == 2 ? "one argument" : std::to_string(count - 1) + " arguments");
}

Result parse_key(const std::vector<std::string>& words) {
  if (auto wrong = expect_words(words, 2); std::holds_alternative<std::string>(wrong)) return wrong;
  const auto press = parse_key_name(words[1]);
  if (!press) {
    return "key needs Escape, F11, Left, Right, Up, Down, Return or space (alt+ before one), " +
           std::string("not '") + words[1] + "'";
  }
  ScriptCommand command;
  command.kind = ScriptCommand::Kind::Key;
  command.press = *press;
  return command;
}

Result parse_pad(const std::vector<std::string>& words) {
  if (auto wrong = expect_words(words, 2); std::holds_alternative<std::string>(wrong)) return wrong;
  ScriptCommand command;
  command.kind = ScriptCommand::Kind::Pad;
  if (words[1] == "connect") {
    command.pad.action = PadCommand::Action::Connect;
  } else if (words[1] == "disconnect") {
    command.pad.action = PadCommand::Action::Disconnect;
  } else if (const auto button = parse_pad_button(words[1])) {
    // A button name leaves `action` at its default, Press.
    command.pad.button = *button;
  } else {
    return "pad needs a, b, start, up, down, left, right, connect or disconnect, not " +
           quoted_input(words[1]);
  }
  return command;
}

}  // namespace

std::variant<ScriptCommand, std::string> parse_script_line(std::string_view line) {
  const std::vector<std::string> words = split_words(line);
  // A blank line or a comment is a command that does nothing, not an error. The # must start the
  // first word; later in a line it is ordinary text.
  if (words.empty() || words[0].starts_with('#')) return ScriptCommand{};
  const std::string& name = words[0];
  ScriptCommand command;
  // Handled ahead of the word counts, which would refuse a path or file name with spaces in it.
  if (name == "release" || name == "screenshot") {
    command.argument = rest_of_line(line, name);
    if (command.argument.empty()) return name + " needs one argument";
    command.kind =
        name == "release" ? ScriptCommand::Kind::Release : ScriptCommand::Kind::Screenshot;
    return command;
  }
  if (name == "change_scene") return parse_change_scene(words);
  if (name == "key") return parse_key(words);
  if (name == "pad") return parse_pad(words);
  // An unknown name also gets 1 here, but the next check turns it away before the count is used,
  // so a misspelt command is reported as unknown and not as having too many arguments.
  const std::size_t arity = name == "click" ? 3 : (name == "wait" || name == "frames") ? 2 : 1;
  if (name != "wait" && name != "frames" && name != "click" && name != "state" && name != "quit") {
    return "unknown command " + quoted_input(name);
  }
  // From here on words[1] exists for wait and frames, and words[1] and words[2] for click.
  if (auto wrong = expect_words(words, arity); std::holds_alternative<std::string>(wrong))
    return wrong;
  if (name == "wait") {
    const auto seconds = parse_number(words[1]);
    if (!seconds || *seconds < 0 || *seconds > kMaxScriptWaitSeconds) {
      return "wait needs a number of seconds from 0 to 86400 (a day), not " +
             quoted_input(words[1]);
    }
    command.kind = ScriptCommand::Kind::Wait;
    command.seconds = *seconds;
  } else if (name == "frames") {
    const auto frames = parse_count(words[1]);
    if (!frames || *frames > kMaxScriptFrames) {
      return "frames needs a whole number from 0 to 5184000 (a day), not " + quoted_input(words[1]);
    }
    command.kind = ScriptCommand::Kind::Frames;
    command.frames = *frames;
  } else if (name == "click") {
    const auto x = parse_number(words[1]);
    const auto y = parse_number(words[2]);
    // Any finite pair is taken, negative or outside the view.
    if (!x || !y) return "click needs two numbers X Y";
    command.kind = ScriptCommand::Kind::Click;
    command.point = {*x, *y};
  } else {
    command.kind = name == "state" ? ScriptCommand::Kind::State : ScriptCommand::Kind::Quit;
  }
  return command;
}

}  // namespace platform
