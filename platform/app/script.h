#pragma once
// One line of an automation script, parsed.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/geometry.h"
#include "platform/core/key.h"
#include "platform/core/pad.h"

namespace platform {

/// The longest `wait` or `frames` one line may ask for: a day of game time.
inline constexpr double kMaxScriptWaitSeconds = 86400;
inline constexpr std::int64_t kMaxScriptFrames = std::int64_t{86400} * 60;

/// `pad NAME`: a press and release of one button, or the scripted controller plugged in
/// or pulled out.
struct PadCommand {
  enum class Action { Press, Connect, Disconnect };
  Action action = Action::Press;
  PadButton button = PadButton::A;
};

struct ScriptCommand {
  enum class Kind {
    Nothing,
    Wait,
    Frames,
    Release,
    Click,
    Key,
    State,
    Screenshot,
    Quit,
    ChangeScene,
    Pad
  };
  Kind kind = Kind::Nothing;
  double seconds = 0;       // wait; change_scene: the delay
  std::int64_t frames = 0;  // frames
  std::string argument;     // release, change_scene: the path; screenshot: the file
  Vec2 point;               // click
  KeyPress press;           // key
  PadCommand pad;           // pad
};

/// The command, or the message for "script:LINE: MESSAGE".
std::variant<ScriptCommand, std::string> parse_script_line(std::string_view line);

}  // namespace platform
