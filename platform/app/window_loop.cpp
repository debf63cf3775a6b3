#include "platform/app/window_loop.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/core/diagnostics.h"
#include "platform/core/platform.h"

namespace platform {
namespace {

constexpr Micros kFrameMicros = kMicrosPerSecond / kFrameHz;
// A stopped process or a dragged window plays back this many steps at most; the rest
// of the gap is lost to the board as to the player, who saw none of it.
constexpr std::int64_t kMaxCatchUpSteps = 4;
// A vsync present that returns this fast, this many times running, waits for nothing:
// some drivers claim vsync and do not keep it, and the loop would spin.
constexpr Micros kFastPresentMicros = kFrameMicros / 8;
constexpr int kFastPresentsToDistrust = 8;

// Whole steps that cover `micros` of game time.
std::int64_t steps_covering(Micros micros) {
  return (micros * kFrameHz + kMicrosPerSecond - 1) / kMicrosPerSecond;
}

}  // namespace

void WindowLoop::wait_seconds(double seconds) {
  resume_at_ = std::max(resume_at_, window_.now()) + seconds_to_micros(seconds);
}

bool WindowLoop::script_busy() const { return frames_owed_ > 0 || window_.now() < resume_at_; }

std::optional<int> WindowLoop::feed_script(ScriptRunner& runner, ScriptLines& lines) {
  while (!script_busy()) {
    const std::optional<std::string> line = lines.pop();
    if (!line)
      return lines.finished() ? exit_status(runner.input_ended(lines.end())) : std::nullopt;
    if (const auto status = exit_status(runner.run_line(*line))) return status;
  }
  return std::nullopt;
}

Micros WindowLoop::step_due_at(std::int64_t index) const {
  return origin_ + frame_start_micros(index);
}

void WindowLoop::drop_stall(Micros late) {
  const Micros allowed = kMaxCatchUpSteps * kFrameMicros;
  if (late > allowed) origin_ += late - allowed;
}

std::optional<int> WindowLoop::catch_up(Micros now, ScriptRunner* runner, ScriptLines* lines) {
  while (true) {
    if (runner != nullptr) {
      if (const auto status = feed_script(*runner, *lines)) return status;
    }
    if (step_due_at(steps_ + 1) > now) return std::nullopt;
    platform_.step();
    ++steps_;
    if (frames_owed_ > 0) --frames_owed_;
  }
}

bool WindowLoop::dispatch(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    switch (event.kind) {
      case InputEvent::Kind::PointerPress:
        pointer(PointerEvent::Phase::Press, event.pos);
        break;
      case InputEvent::Kind::PointerRelease:
        pointer(PointerEvent::Phase::Release, event.pos);
        break;
      case InputEvent::Kind::PointerMove:
        platform_.screens().pointer_moved(event.pos);
        break;
      case InputEvent::Kind::PointerLeave:
        platform_.screens().pointer_moved(std::nullopt);
        break;
      case InputEvent::Kind::Key:
        key(event.press);
        break;
      case InputEvent::Kind::Pad:
        pad(event.pad, window_.now());
        break;
      case InputEvent::Kind::Hidden:
        minimised_ = true;
        pads_.let_go();
        platform_.screens().focus_lost();
        break;
      case InputEvent::Kind::FocusLost:
        pads_.let_go();
        platform_.screens().focus_lost();
        break;
      case InputEvent::Kind::Shown:
        minimised_ = false;
        break;
      case InputEvent::Kind::Quit:
        return false;
      case InputEvent::Kind::Resized:
        platform_.screens().viewport_changed();
        break;
      case InputEvent::Kind::Exposed:
        break;
    }
  }
  return true;
}

// Through the platform, so the screen shows the switch's new state as the panel's does.
void WindowLoop::toggle_fullscreen() { platform_.set_fullscreen(!platform_.fullscreen()); }

std::optional<std::string> WindowLoop::drive_scripted_pad(const PadCommand& command) {
  std::vector<InputEvent> events;
  auto failed = window_.drive_scripted_pad(command, events);
  // What the controller layer reported is played at once, so the script's next line
  // sees it, as it sees a key.
  dispatch(events);
  return failed;
}

void WindowLoop::repeat_pad() {
  std::vector<InputEvent> repeats;
  pads_.repeat(window_.now(), repeats);
  dispatch_pad_input(repeats);
}

void WindowLoop::present() {
  DrawList frame;
  platform_.screens().draw(frame);
  const Micros before = window_.now();
  platform_.backend().present(frame);
  if (!vsync_) return;
  fast_presents_ = window_.now() - before < kFastPresentMicros ? fast_presents_ + 1 : 0;
  if (fast_presents_ < kFastPresentsToDistrust) return;
  vsync_ = false;
  platform::warn("presenting does not wait for the display; pacing at 60 Hz");
}

// Something moves: back for the next step, waiting for it unless vsync already did.
// Nothing moves: sleep until the next timer, the script's next wake-up or an event.
void WindowLoop::pace_or_idle() {
  const Micros now = window_.now();
  const bool busy = platform_.screens().moving() || frames_owed_ > 0;
  Micros wake_at = step_due_at(steps_ + 1);
  if (!busy) {
    // Nothing due at all: only an event, a script line or a held pad wakes the loop.
    const Micros due = platform_.screens().next_due();
    wake_at = due == kNever ? kNever : std::max(wake_at, step_due_at(steps_ + steps_covering(due)));
    if (resume_at_ > now) wake_at = std::min(wake_at, resume_at_);
    wake_at = std::min(wake_at, std::max(pads_.next_repeat(), now));
  }
  // Asleep with nothing due, the time slept is dropped like a stall's: its steps would
  // change nothing, and running them all at the next event would only cost.
  planned_ = wake_at == kNever ? now : wake_at;
  if (busy && vsync_ && !minimised_) return;  // present() has waited for the display
  if (wake_at > now) window_.wait_for_event(wake_at == kNever ? kNever : wake_at - now);
}

// One pass of the loop, drawn once:
//   1. the clock: time overslept beyond a few steps is dropped;
//   2. the window's input is taken, but the steps due by now run first, script lines
//      between them, so input lands at the step it belongs to;
//   3. the input is dispatched, with the repeat of a pad's held direction (the game's Quit
//      ends the loop here, as closing the window does), then script lines that were
//      waiting on it;
//   4. the picture is presented; a pass that took longer than a few steps (a stalled
//      present, a dragged window) drops the rest;
//   5. the loop waits for the next step (vsync, or a wait of its own without it), or,
//      when nothing moves, sleeps until the next due time or event.
// Switches asked for by any handler are applied inside the screen manager's calls.
int WindowLoop::run(ScriptRunner* runner, ScriptLines* lines) {
  // Without a script nobody drains the event log; it would grow by every board.
  if (runner == nullptr) platform_.events().set_recording(false);
  vsync_ = window_.vsync();
  origin_ = planned_ = window_.now();
  std::vector<InputEvent> events;
  while (true) {
    const Micros now = window_.now();
    drop_stall(now - planned_);
    events.clear();
    window_.poll(events);
    if (const auto status = catch_up(now, runner, lines)) return *status;
    if (!dispatch(events)) return 0;
    repeat_pad();
    if (platform_.quit_requested()) return 0;  // the game's Quit, as closing the window
    if (runner != nullptr) {
      if (const auto status = feed_script(*runner, *lines)) return *status;
    }
    if (!minimised_) present();  // nobody would see it
    drop_stall(window_.now() - now);
    pace_or_idle();
  }
}

}  // namespace platform
