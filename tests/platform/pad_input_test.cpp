// A gamepad's events as the game's input: each row is what a player does with a pad, and
// the keys (or the focus lost) the game sees, in order.
#include "platform/core/pad_input.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using namespace platform;

constexpr Micros kMs = 1000;

// What happens at one moment: a pad event, or a pass of the loop asking for repeats.
struct Repeat {};
// A pad event changes what is held; a Repeat only lets time pass.
struct Step {
  Micros at;
  std::variant<PadEvent, Repeat> what;
};

// The name must be one that parse_pad_button knows, as its result is dereferenced without a check.
Step button(Micros at, const char* name, bool down, int pad = 1) {
  return {at, PadEvent{.kind = PadEvent::Kind::Button,
                       .pad = pad,
                       .button = *parse_pad_button(name),
                       .down = down}};
}
Step press(Micros at, const char* name, int pad = 1) { return button(at, name, true, pad); }
Step lift(Micros at, const char* name, int pad = 1) { return button(at, name, false, pad); }
// Negative values point left on X and up on Y.
Step stick(Micros at, PadAxis axis, double value, int pad = 1) {
  return {at, PadEvent{.kind = PadEvent::Kind::Axis, .pad = pad, .axis = axis, .value = value}};
}
Step unplug(Micros at, int pad = 1) {
  return {at, PadEvent{.kind = PadEvent::Kind::Disconnected, .pad = pad}};
}
Step pass(Micros at) { return {at, Repeat{}}; }

// The game's input as one line: key names, and "focus_lost".
std::string play(const std::vector<Step>& steps) {
  // One PadInput takes all the steps, so what is held and which pad is in use carry over from one
  // to the next.
  PadInput pads;
  std::vector<InputEvent> out;
  for (const Step& step : steps) {
    if (const auto* event = std::get_if<PadEvent>(&step.what)) {
      pads.take(*event, step.at, out);
    } else {
      pads.repeat(step.at, out);
    }
  }
  std::string seen;
  for (const InputEvent& event : out) {
    if (!seen.empty()) seen += ' ';
    // A lost focus carries no key to name, so it gets a word of its own.
    seen += event.kind == InputEvent::Kind::FocusLost ? "focus_lost" : key_name(event.press);
  }
  return seen;
}

// Expected input is compared as a whole line, so an extra, missing or misplaced key fails the
// case.
TEST(PadInput, PadEventsBecomeTheKeysAndTheFocusLossOfTheKeyboardPath) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string input;
  };
  // The walk is timed from the press of the direction that leads it. When down is pressed at delay
  // / 2, its first repeat is due at delay / 2 + delay, and letting go of right in between does not
  // stop it.
  const Micros delay = kPadRepeatDelayMicros;
  // After a late pass the next repeat is counted from that pass. Twenty intervals late still gives
  // one Left, and a pass one microsecond later gives none.
  const Micros every = kPadRepeatIntervalMicros;
  // The stick has two thresholds. It must reach kStickEngage to press an arrow and fall below
  // kStickRelease before it can press the same one again, so 0.9, just above release and 0.9 again
  // give one Down, while a dip to 0.1 gives two. On a diagonal the larger value wins whatever its
  // sign: X at 0.6 gives Right, then Y at -0.8 gives Up.
  const std::vector<Case> cases = {
      {"each button is its key, on the press alone",
       {press(0, "a"), lift(1, "a"), press(2, "b"), press(3, "start"), press(4, "up"),
        press(5, "down"), press(6, "left"), press(7, "right")},
       "Return Escape Escape Up Down Left Right"},
      {"a held d-pad walks on after the delay, then at every interval",
       {press(0, "right"), pass(delay - 1), pass(delay), pass(delay + every - 1),
        pass(delay + every)},
       "Right Right Right"},
      {"letting go stops the walk",
       {press(0, "down"), lift(delay - 1, "down"), pass(delay)},
       "Down"},
      {"a held A or Start never presses again",
       {press(0, "a"), press(1, "start"), pass(10 * delay)},
       "Return Escape"},
      {"a stalled loop gets one repeat, not a burst",
       {press(0, "left"), pass(delay + 20 * every), pass(delay + 20 * every + 1)},
       "Left Left"},
      {"a newer direction takes the walk over",
       {press(0, "right"), press(delay / 2, "down"), lift(delay / 2 + 1, "right"),
        pass(delay / 2 + delay)},
       "Right Down Down"},
      {"the stick inside its dead zone points nowhere",
       {stick(0, PadAxis::X, kStickEngage - 0.01), stick(1, PadAxis::Y, -0.3), pass(delay)},
       ""},
      {"the stick past its dead zone is an arrow, held it walks on",
       {stick(0, PadAxis::X, -0.9), pass(delay)},
       "Left Left"},
      {"easing back above the release point keeps the one press",
       {stick(0, PadAxis::Y, 0.9), stick(1, PadAxis::Y, kStickRelease + 0.01),
        stick(2, PadAxis::Y, 0.9)},
       "Down"},
      {"back to the middle and out again is a second press",
       {stick(0, PadAxis::Y, 0.9), stick(1, PadAxis::Y, 0.1), pass(delay),
        stick(delay + 1, PadAxis::Y, 0.9)},
       "Down Down"},
      {"a diagonal is the stronger axis alone",
       {stick(0, PadAxis::X, 0.6), stick(1, PadAxis::Y, -0.8)},
       "Right Up"},
      {"the stick back home stops its walk, not the d-pad's",
       {press(0, "up"), stick(1, PadAxis::X, 0.9), stick(2, PadAxis::X, 0), pass(delay + 1)},
       "Up Right"},
      {"unplugging the pad in use is a focus lost, and ends its walk",
       {press(0, "right"), unplug(1), pass(delay)},
       "Right focus_lost"},
      {"unplugging a pad nobody used is nothing", {press(0, "a", 1), unplug(1, 2)}, "Return"},
      {"the pad in use is the one that pressed last",
       {press(0, "a", 1), press(1, "a", 2), unplug(2, 1), unplug(3, 2)},
       "Return Return focus_lost"},
  };
  for (const Case& c : cases) EXPECT_EQ(play(c.steps), c.input) << c.what;
}

// next_repeat gives a point in time, not a waiting time, and kNever while no direction is held.
TEST(PadInput, NextRepeatSaysWhenToWakeForAHeldDirectionAndALeftWindowEndsIt) {
  PadInput pads;
  std::vector<InputEvent> out;
  EXPECT_EQ(pads.next_repeat(), kNever);
  // The step is used only for its event, so the time is passed again by hand.
  pads.take(std::get<PadEvent>(press(5 * kMs, "up").what), 5 * kMs, out);
  // Counted from the press at 5 ms, not from zero.
  EXPECT_EQ(pads.next_repeat(), 5 * kMs + kPadRepeatDelayMicros);
  pads.take(std::get<PadEvent>(lift(6 * kMs, "up").what), 6 * kMs, out);
  EXPECT_EQ(pads.next_repeat(), kNever);
  // A window left behind hears no release: the walk stops there.
  pads.take(std::get<PadEvent>(press(7 * kMs, "down").what), 7 * kMs, out);
  // Ends the walk although no release of down was taken.
  pads.let_go();
  EXPECT_EQ(pads.next_repeat(), kNever);
}

// Each name must survive the way to a button and back, so the two functions have to change
// together.
TEST(PadButtons, AreTheScriptsNamesExactly) {
  for (const char* name : {"a", "b", "start", "up", "down", "left", "right"}) {
    const auto button = parse_pad_button(name);
    ASSERT_TRUE(button) << name;
    EXPECT_EQ(pad_button_name(*button), name);
  }
  // Names are matched with their case: "A" is refused though "a" is a button.
  for (const char* name : {"A", "x", "select", "connect", ""}) {
    EXPECT_FALSE(parse_pad_button(name)) << name;
  }
}

}  // namespace
