/*
 * Turns pad events into the key events a keyboard would give. Buttons and stick take separate
 * paths, but both emit a press at once and note a direction in the one held_ slot that all pads
 * share. repeat() turns that slot into further presses, so it needs the same clock as take(). The
 * latest direction pressed owns the repeat, whichever pad it came from.
 */
#include "platform/core/pad_input.h"

#include <cmath>

namespace platform {
namespace {

bool is_direction(PadButton button) {
  return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left ||
         button == PadButton::Right;
}

// How far the stick leans towards `direction`; negative when it leans away.
double lean(double x, double y, PadButton direction) {
  switch (direction) {
    case PadButton::Left:
      return -x;
    case PadButton::Right:
      return x;
    case PadButton::Up:
      return -y;
    default:
      return y;
  }
}

// The stronger axis decides, so a diagonal is one arrow, never two.
std::optional<PadButton> stick_direction(double x, double y, std::optional<PadButton> current) {
  // A tie goes to the horizontal axis, so x and y both 1 give Right.
  const bool across = std::abs(x) >= std::abs(y);
  const PadButton strongest = across ? (x < 0 ? PadButton::Left : PadButton::Right)
                                     : (y < 0 ? PadButton::Up : PadButton::Down);
  const double strength = across ? std::abs(x) : std::abs(y);
  const double held = current ? lean(x, y, *current) : 0;
  // The current direction stays while it leans at least kStickRelease, unless another is both
  // strongest and at kStickEngage. As long as kStickRelease is the lower threshold, a stick
  // trembling around kStickEngage does not press anew each time.
  if (current && (strongest == *current || strength < kStickEngage) && held >= kStickRelease) {
    return current;
  }
  if (strength >= kStickEngage) return strongest;
  return std::nullopt;
}

}  // namespace

KeyPress key_for_pad_button(PadButton button) {
  switch (button) {
    case PadButton::A:
      return {Key::Return};
    case PadButton::B:
    case PadButton::Start:
      return {Key::Escape};
    case PadButton::Up:
      return {Key::Up};
    case PadButton::Down:
      return {Key::Down};
    case PadButton::Left:
      return {Key::Left};
    case PadButton::Right:
      return {Key::Right};
  }
  return {Key::Escape};
}

void PadInput::take(const PadEvent& event, Micros now, std::vector<InputEvent>& out) {
  switch (event.kind) {
    case PadEvent::Kind::Connected:
      return;
    case PadEvent::Kind::Disconnected:
      if (held_.pad == event.pad) held_ = {};
      sticks_.erase(event.pad);
      // Only the pad that pressed last reports a lost focus; unplugging another one emits nothing.
      if (in_use_ == event.pad) {
        in_use_.reset();
        out.emplace_back(InputEvent::Kind::FocusLost, Vec2{});
      }
      return;
    case PadEvent::Kind::Button:
      take_button(event, now, out);
      return;
    case PadEvent::Kind::Axis:
      take_axis(event, now, out);
      return;
  }
}

void PadInput::press(PadButton button, int pad, std::vector<InputEvent>& out) {
  in_use_ = pad;
  out.emplace_back(InputEvent::Kind::Key, Vec2{}, key_for_pad_button(button));
}

void PadInput::take_button(const PadEvent& event, Micros now, std::vector<InputEvent>& out) {
  if (!event.down) {
    stop_holding(event.pad, Source::Dpad, event.button);
    return;
  }
  press(event.button, event.pad, out);
  // Only a direction walks on while held; a held A or Start must not press again and again.
  if (is_direction(event.button)) {
    held_ = {true, event.button, event.pad, Source::Dpad, now + kPadRepeatDelayMicros};
  }
}

void PadInput::take_axis(const PadEvent& event, Micros now, std::vector<InputEvent>& out) {
  Stick& stick = sticks_[event.pad];
  (event.axis == PadAxis::X ? stick.x : stick.y) = event.value;
  const std::optional<PadButton> pointing = stick_direction(stick.x, stick.y, stick.pointing);
  // A stick may send many values during one push; leaving here while the direction is unchanged
  // makes that push one press and keeps its repeat time.
  if (pointing == stick.pointing) return;
  stop_holding(event.pad, Source::Stick, stick.pointing);
  stick.pointing = pointing;
  if (!pointing) return;
  press(*pointing, event.pad, out);
  held_ = {true, *pointing, event.pad, Source::Stick, now + kPadRepeatDelayMicros};
}

void PadInput::stop_holding(int pad, Source source, std::optional<PadButton> direction) {
  // Pad, source and direction must all match: with Left then Down pressed, letting go of Left
  // leaves Down repeating.
  if (held_.pad == pad && held_.source == source && held_.direction == direction) held_ = {};
}

void PadInput::repeat(Micros now, std::vector<InputEvent>& out) {
  if (!held_.active || held_.next_at > now) return;
  out.emplace_back(InputEvent::Kind::Key, Vec2{}, key_for_pad_button(held_.direction));
  // One repeat per pass: a stalled loop does not fire a burst of moves when it wakes.
  held_.next_at += kPadRepeatIntervalMicros;
  // When the next time has already passed, it is counted from now: were the interval 100, a repeat
  // due at 1000 but run at 1350 would be followed at 1450, not 1100.
  if (held_.next_at <= now) held_.next_at = now + kPadRepeatIntervalMicros;
}

}  // namespace platform
