#pragma once
// Turns gamepad events into the game's own input, so that a pad plays through the
// keyboard's path: the d-pad and the left stick are the arrows, repeating while held as a
// key does; the south button is Enter; Start and the east button are Escape. Unplugging
// the pad that was in use is a window left behind: a running board pauses.
//
//   PadInput pads;
//   pads.take(event.pad, now, out);   // each pad event as it arrives
//   pads.repeat(now, out);            // every pass of the loop; wake by next_repeat()
//
// Time is the caller's clock (the window's wall time), passed in.
#include <map>
#include <optional>
#include <vector>

#include "platform/core/input_event.h"
#include "platform/core/time.h"

namespace platform {

/// A held direction first repeats after this, then at every interval.
inline constexpr Micros kPadRepeatDelayMicros = 400'000;
inline constexpr Micros kPadRepeatIntervalMicros = 120'000;
/// The stick points somewhere past this much of its travel, and stops pointing below
/// the lower figure: a stick resting near one edge does not chatter.
inline constexpr double kStickEngage = 0.5;
inline constexpr double kStickRelease = 0.35;

/// The key a pad button stands for.
KeyPress key_for_pad_button(PadButton button);

class PadInput {
 public:
  /// Appends what one pad event means for the game: a key press, a focus lost, or nothing.
  void take(const PadEvent& event, Micros now, std::vector<InputEvent>& out);
  /// Appends the repeat of a held direction when one is due by `now`.
  void repeat(Micros now, std::vector<InputEvent>& out);
  /// The window has been left: a held direction stops walking, since the pad's events (its
  /// release among them) no longer reach the game.
  void let_go() { held_ = {}; }
  /// When the next repeat is due; kNever when nothing is held.
  Micros next_repeat() const { return held_.active ? held_.next_at : kNever; }

 private:
  enum class Source { Dpad, Stick };
  struct Held {
    bool active = false;  // a direction is held
    PadButton direction = PadButton::Up;
    int pad = 0;
    Source source = Source::Dpad;
    Micros next_at = kNever;
  };
  struct Stick {
    double x = 0;
    double y = 0;
    std::optional<PadButton> pointing;
  };

  void press(PadButton button, int pad, std::vector<InputEvent>& out);
  void take_button(const PadEvent& event, Micros now, std::vector<InputEvent>& out);
  void take_axis(const PadEvent& event, Micros now, std::vector<InputEvent>& out);
  void stop_holding(int pad, Source source, std::optional<PadButton> direction);

  Held held_;
  std::map<int, Stick> sticks_;
  std::optional<int> in_use_;  // the pad that last pressed or pointed
};

}  // namespace platform
