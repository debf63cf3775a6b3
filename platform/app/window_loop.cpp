#include "platform/app/window_loop.h"

#include <algorithm>
#include <vector>

#include "platform/app/headless_loop.h"
#include "platform/core/platform.h"

namespace platform {
namespace {

constexpr Micros kFrameMicros = kMicrosPerSecond / kFrameHz;
// A longer gap (a suspended process, a debugger) is not played back as game time.
constexpr Micros kMaxFrameGapMicros = 2 * kMicrosPerSecond;
// With nothing due at all, still look round now and then.
constexpr Micros kIdleCheckMicros = 10 * kMicrosPerSecond;

}  // namespace

void WindowLoop::wait_seconds(double seconds) {
  resume_at_ = std::max(resume_at_, window_.now()) + seconds_to_micros(seconds);
}

bool WindowLoop::script_busy() const { return frames_owed_ > 0 || window_.now() < resume_at_; }

std::optional<int> WindowLoop::feed_script(ScriptRunner& runner, LineQueue& lines) {
  script_waiting_for_lines_ = false;
  while (!script_busy()) {
    const std::optional<std::string> line = lines.pop();
    if (!line) {
      if (lines.finished()) return 0;
      script_waiting_for_lines_ = true;
      return std::nullopt;
    }
    if (const auto status = exit_status(runner.run_line(*line))) return status;
  }
  return std::nullopt;
}

// Returns false when the window asks to close.
bool WindowLoop::handle_events() {
  std::vector<InputEvent> events;
  window_.poll(events);
  for (const InputEvent& event : events) {
    switch (event.kind) {
      case InputEvent::Kind::PointerPress:
        pointer(PointerEvent::Phase::Press, event.pos);
        break;
      case InputEvent::Kind::PointerRelease:
        pointer(PointerEvent::Phase::Release, event.pos);
        break;
      case InputEvent::Kind::Quit:
        return false;
      case InputEvent::Kind::Resized:
      case InputEvent::Kind::Exposed:
        break;
    }
  }
  return true;
}

// Nothing moves: sleep until the next timer, the script's next wake-up or an event.
void WindowLoop::idle_until_next_event() {
  const Micros now = window_.now();
  Micros until = std::min(platform_.screens().next_due(), kIdleCheckMicros);
  if (resume_at_ > now) until = std::min(until, resume_at_ - now);
  if (until > 0) window_.wait_for_event(until);
}

// One pass of the loop: the window's input, then script lines, then the frame (timers,
// animations and tweens in due order, the per-frame step, pending switches), then the
// picture. It blocks in present() under vsync, in a short wait to hold 60 Hz without it,
// or until the next event or due time when nothing moves.
int WindowLoop::run(ScriptRunner* runner, LineQueue* lines) {
  last_frame_ = window_.now();
  DrawList frame;
  while (true) {
    const Micros pass_start = window_.now();
    if (!handle_events()) return 0;
    if (runner != nullptr) {
      if (const auto status = feed_script(*runner, *lines)) return *status;
    }
    const Micros now = window_.now();
    platform_.frame(std::clamp<Micros>(now - last_frame_, 0, kMaxFrameGapMicros));
    last_frame_ = now;
    if (frames_owed_ > 0) --frames_owed_;
    platform_.screens().draw(frame);
    platform_.backend().present(frame);
    if (platform_.screens().moving() || frames_owed_ > 0) {
      const Micros spent = window_.now() - pass_start;
      if (!window_.vsync() && spent < kFrameMicros) window_.wait_for_event(kFrameMicros - spent);
      continue;
    }
    idle_until_next_event();
  }
}

}  // namespace platform
