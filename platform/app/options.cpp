/*
 * Turns the command line into an Options value, or into a message for the first argument it cannot
 * accept, and holds the help text. The main loop splits off a value, checks that the option may
 * have one, then stores it, with seeds and sizes going through strict parsers that refuse trailing
 * characters. The help text is written by hand, so a change to the options needs a matching change
 * there.
 */
#include "platform/app/options.h"

#include <charconv>
#include <string_view>

#include "platform/core/quoted_input.h"
#include "platform/core/window_state.h"

namespace platform {
namespace {

// Accepts the full unsigned 64-bit range in decimal and nothing else: "12a", "-1", " 5" and
// 18446744073709551616, one past the largest value, all give nullopt.
std::optional<std::uint64_t> parse_seed(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// "WxH", each side within what a display can show and no smaller than the game can use.
std::optional<std::pair<int, int>> parse_size(const std::string& text) {
  // The first x splits the text: "1280x720" gives 1280 and 720, while "1280x720x2" fails because
  // "720x2" is not wholly a number.
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto side = [](std::string_view part, int least) -> std::optional<int> {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || ec != std::errc{} || ptr != part.data() + part.size()) return std::nullopt;
    // from_chars reads a minus sign into an int, so the lower bound also turns negative sides
    // away.
    if (value < least || value > kMaxWindowSide) return std::nullopt;
    return value;
  };
  const std::string_view all(text);
  const auto width = side(all.substr(0, x), kMinWindowWidth);
  const auto height = side(all.substr(x + 1), kMinWindowHeight);
  if (!width || !height) return std::nullopt;
  return std::pair{*width, *height};
}

}  // namespace

// Reading starts at args[0], so the caller must leave out the program's name. A repeated option
// overwrites the earlier one: "--seed 1 --seed 2" keeps 2.
std::variant<Options, std::string> parse_options(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inline_value;
    // Only the first equals sign splits, so "--data-dir=a=b" gives the value "a=b". A single-dash
    // argument is never split, and "-h=1" ends up as an unknown option.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      inline_value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    // An option that takes a value must be named both here and in the chain below; missing here,
    // its value would be read as an argument of its own.
    const bool takes_value = arg == "--script" || arg == "--screen" || arg == "--data-dir" ||
                             arg == "--seed" || arg == "--size";
    // The test is on the presence of a value, not its length, so "--headless=" is refused too.
    if (!takes_value && inline_value) return "option " + quoted_input(arg) + " takes no value";
    std::string value;
    if (takes_value) {
      if (inline_value) {
        value = *inline_value;
      } else if (i + 1 < args.size()) {
        // The next argument is taken as it stands, even with a leading dash, which lets "--script
        // -" name standard input. Advancing i keeps the loop from reading it again as an option.
        value = args[++i];
      } else {
        return "option " + arg + " needs a value";
      }
      // Treats "--script=" and an empty following argument like a missing value.
      if (value.empty()) return "option " + arg + " needs a value";
    }
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--script") {
      options.script = value;
    } else if (arg == "--screen") {
      options.screen = value;
    } else if (arg == "--data-dir") {
      options.data_dir = value;
    } else if (arg == "--seed") {
      options.seed = parse_seed(value);
      // An empty seed in options otherwise means that none was given, so a failed parse has to
      // return here to stay distinct from that.
      if (!options.seed) {
        return "option --seed needs a whole number from 0 up, not " + quoted_input(value);
      }
    } else if (arg == "--size") {
      options.size = parse_size(value);
      if (!options.size) {
        // The smallest size is spelled out in the message, so it must follow kMinWindowWidth and
        // kMinWindowHeight when they change.
        return "option --size needs WIDTHxHEIGHT, at least 320x240, not " + quoted_input(value);
      }
    } else {
      // Arguments without a dash land here as well, since no positional ones are accepted.
      return "unknown option " + quoted_input(arg) + " (try --help)";
    }
  }
  return options;
}

// Only the executable's name is filled in; the default size and the command list are plain text
// that must be kept in step with the code.
std::string usage_text(const std::string& executable) {
  return "Usage: " + executable +
         " [OPTIONS]\n"
         "\n"
         "Options:\n"
         "  --headless        no window and no audio; a virtual clock of 1/60 s frames\n"
         "  --script FILE     read automation commands from FILE ('-' for standard input)\n"
         "  --screen PATH     the first screen, by its resource path\n"
         "  --data-dir DIR    where highscore.json and settings.json live (default: the\n"
         "                    per-user data folder)\n"
         "  --seed N          seed the random generator from N, N+1, ... (reproducible boards)\n"
         "  --size WxH        the window's first size, over the one it was left at; the\n"
         "                    view's when headless (1280x720)\n"
         "  --help            show this text\n"
         "  --version         show the version\n"
         "\n"
         "Script commands, one a line ('#' starts a comment):\n"
         "  wait SECONDS      let time pass (headless: whole frames, rounded up)\n"
         "  frames N          run N frames\n"
         "  release PATH      press and release the pointer on the element at PATH\n"
         "  click X Y         press and release the pointer at window coordinates X, Y\n"
         "  change_scene PATH [DELAY]  change to the screen at PATH behind a fade, after\n"
         "                    DELAY seconds (default 0.5); returns at once\n"
         "  key NAME          press a key: Escape, F11, Left, Right, Up, Down, Return, space,\n"
         "                    alt+Return\n"
         "  pad NAME          press a gamepad button: a, b, start, up, down, left, right;\n"
         "                    pad connect and pad disconnect plug the scripted pad in and out\n"
         "  state             print the state as one line of JSON\n"
         "  screenshot FILE   write the current frame as a PNG\n"
         "  quit              end with status 0\n"
         "\n"
         "A gamepad plays as the keyboard does: the d-pad or the left stick moves the\n"
         "highlight, A presses, Start or B opens and closes the pause panel. SDL's\n"
         "SDL_GAMECONTROLLERCONFIG and SDL_GAMECONTROLLERCONFIG_FILE add mappings.\n";
}

}  // namespace platform
