#pragma once
// A gamepad as the game reads it: the buttons it answers, named as scripts name them
// ("a", "start", "up"), and the events a backend or a script reports for one controller.
// The names are positions, not labels: `a` is the south button and `b` the east one,
// whatever is printed on them.
#include <optional>
#include <string_view>

namespace platform {

enum class PadButton { A, B, Start, Up, Down, Left, Right };

/// "a", "b", "start", "up", "down", "left", "right"; nothing for any other name.
std::optional<PadButton> parse_pad_button(std::string_view name);
std::string_view pad_button_name(PadButton button);

enum class PadAxis { X, Y };  // the left stick; y grows downward, as on screen

struct PadEvent {
  enum class Kind { Connected, Disconnected, Button, Axis };
  Kind kind = Kind::Connected;
  int pad = 0;                      // the backend's id of the controller, stable while plugged
  PadButton button = PadButton::A;  // Button
  bool down = false;                // Button
  PadAxis axis = PadAxis::X;        // Axis
  double value = 0;                 // Axis: -1 to 1
  friend bool operator==(const PadEvent&, const PadEvent&) = default;
};

}  // namespace platform
