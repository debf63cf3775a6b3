#include "platform/core/timer.h"

#include <algorithm>
#include <string>
#include <utility>

namespace platform {

namespace {

// A zero wait would be due again at once after every timeout, and the clock loop would
// never get past it; one microsecond is the shortest wait there is.
Micros at_least_one(Micros wait_micros) { return std::max<Micros>(wait_micros, 1); }

}  // namespace

Timer::Timer(std::string name, Micros wait_micros, TimerMode mode)
    : Element(std::move(name)),
      wait_micros_(at_least_one(wait_micros)),
      one_shot_(mode == TimerMode::OneShot) {}

void Timer::start() {
  left_micros_ = wait_micros_;
  running_ = true;
}

void Timer::stop() { running_ = false; }

void Timer::set_wait_micros(Micros wait_micros) { wait_micros_ = at_least_one(wait_micros); }

Micros Timer::due_in() const { return running_ && !held_ ? left_micros_ : kNever; }

void Timer::advance(Micros dt) {
  if (!running_ || held_) return;
  left_micros_ = std::max<Micros>(left_micros_ - dt, 0);
}

void Timer::fire() {
  if (!running_ || held_ || left_micros_ > 0) return;
  // The state is settled before the handlers run, so one may start or stop this timer.
  if (one_shot_) {
    running_ = false;
  } else {
    left_micros_ = wait_micros_;
  }
  timeout.emit();
}

void Timer::describe(Json& out) const {
  Element::describe(out);
  out["running"] = running_;
  out["held"] = held_;
  out["wait_time"] = micros_to_seconds(wait_micros_);
  out["time_left"] = micros_to_seconds(time_left());
}

void wait_then(Element& owner, Micros delay, std::function<void()> done) {
  // The smallest free number keeps the names the same from run to run; a finished wait
  // keeps its name until the manager sweeps it, so a wait made in `done` gets a new one.
  int number = 1;
  while (owner.child("wait:" + std::to_string(number)) != nullptr) ++number;
  auto& timer = owner.add<Timer>("wait:" + std::to_string(number), delay, TimerMode::OneShot);
  timer.timeout.connect([&timer, done = std::move(done)] {
    done();
    timer.queue_remove();
  });
  timer.start();
}

}  // namespace platform
