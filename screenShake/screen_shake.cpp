#include "screenShake/screen_shake.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "platform/core/diagnostics.h"
#include "platform/core/platform.h"

namespace game {
namespace {

// Past these a request is a mistake: a wait that overflows the clock, or a beat so fast
// that one frame would be cut into more pieces than the manager allows.
constexpr double kLongestShakeSeconds = 3600;
constexpr double kFastestBeatHz = 1000;

}  // namespace

ScreenShake::ScreenShake(std::string name) : Element(std::move(name)) {
  duration_ = &add<platform::Timer>("duration", platform::Micros{1}, platform::TimerMode::OneShot);
  frequency_ = &add<platform::Timer>("frequency", platform::Micros{1}, platform::TimerMode::Repeat);
  shake_tween_ = &add<platform::Tweener>("shake_tween");
  duration_->timeout.connect([this] { on_duration_timeout(); });
  frequency_->timeout.connect([this] { _new_shake(); });
}

void ScreenShake::on_attached() {
  camera = dynamic_cast<platform::Camera*>(parent());
  assert(camera != nullptr && "a screen shake must be a child of the camera it shakes");
}

void ScreenShake::start(double duration, double frequency, double amplitude, int priority) {
  if (!(duration >= 0 && duration <= kLongestShakeSeconds) ||
      !(frequency > 0 && frequency <= kFastestBeatHz) || !std::isfinite(amplitude)) {
    platform::warn(platform::formatted("shake of %g s at %g Hz ignored", duration, frequency));
    return;
  }
  if (priority >= this->priority) {
    this->priority = priority;
    this->amplitude = amplitude;
  }
  duration_->set_wait_micros(platform::seconds_to_micros(duration));
  // Real division: 1/15 s, not the 0 that whole numbers would give.
  frequency_->set_wait_micros(platform::seconds_to_micros(1.0 / frequency));
  duration_->start();
  frequency_->start();
}

void ScreenShake::reset() {
  move_offset_to({0, 0});
  priority = 0;
}

void ScreenShake::_new_shake() {
  platform::Random& random = platform().random();
  const double x = random.uniform(-amplitude, amplitude);
  const double y = random.uniform(-amplitude, amplitude);
  move_offset_to({x, y});
}

void ScreenShake::on_duration_timeout() {
  // A beat due in the same instant fires after this (it is the later child) and finds
  // itself stopped; one due just before has drawn its target already. Either way the
  // last move started is the return.
  reset();
  frequency_->stop();
}

void ScreenShake::move_offset_to(platform::Vec2 target) {
  if (camera == nullptr) return;
  // Takes over from a move still under way, from where that one has got to.
  shake_tween_->move(camera->offset, target, frequency_->wait_micros(),
                     [this](platform::Vec2 offset) { camera->offset = offset; });
}

void ScreenShake::describe(platform::Json& out) const {
  Element::describe(out);
  out["amplitude"] = amplitude;
  out["priority"] = priority;
}

}  // namespace game
