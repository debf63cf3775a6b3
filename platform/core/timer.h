#pragma once
// A timer element: one-shot or repeating, with a wait time in microseconds. It counts
// only while the screen pause spares it and it is not held.
#include <functional>

#include "platform/core/element.h"
#include "platform/core/signal.h"

namespace platform {

/// Whether a timer stops at its timeout or starts over.
enum class TimerMode { Repeat, OneShot };

class Timer : public Element {
 public:
  Timer(std::string name, Micros wait_micros, TimerMode mode);

  Signal<> timeout{"timeout"};

  /// Starts from the beginning, also when running; a held timer stays held.
  void start();
  void stop();
  /// Holds the timer where it stands; release() goes on with the time that was left.
  void hold() { held_ = true; }
  void release() { held_ = false; }

  bool running() const { return running_; }
  bool held() const { return held_; }
  bool one_shot() const { return one_shot_; }
  Micros wait_micros() const { return wait_micros_; }
  void set_wait_micros(Micros wait_micros);
  /// Time to the next timeout; 0 when stopped.
  Micros time_left() const { return running_ ? left_micros_ : 0; }

  Micros due_in() const override;
  void advance(Micros dt) override;
  void fire() override;
  std::string_view kind() const override { return "timer"; }
  void describe(Json& out) const override;

 private:
  Micros wait_micros_;
  Micros left_micros_ = 0;
  bool one_shot_;
  bool running_ = false;
  bool held_ = false;
};

/// A one-off wait: calls `done` once, `delay` after now, as a child of `owner` that
/// removes itself afterwards. It stands still with its owner under the screen pause.
void wait_then(Element& owner, Micros delay, std::function<void()> done);

}  // namespace platform
