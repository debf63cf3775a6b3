#pragma once
// A value moved from `from` to `to` over `duration` on the sine ease-in-out curve:
// from + (to - from) * (1 - cos(pi * t / duration)) / 2, exactly `to` at the end.
#include <functional>

#include "platform/core/element.h"
#include "platform/core/geometry.h"

namespace platform {

double ease_sine_in_out(double from, double to, Micros t, Micros duration);

/// Moves one Vec2 value; a new move takes over from the running one where it stands.
class Tweener : public Element {
 public:
  using Apply = std::function<void(Vec2)>;

  explicit Tweener(std::string name) : Element(std::move(name)) {}

  void move(Vec2 from, Vec2 to, Micros duration, Apply apply);
  void stop() { running_ = false; }
  bool running() const { return running_; }
  Vec2 value() const;
  /// Where the current move ends.
  Vec2 target() const { return to_; }

  Micros due_in() const override;
  void advance(Micros dt) override;
  void fire() override;
  bool moving() const override { return running_; }
  std::string_view kind() const override { return "tween"; }

 private:
  Vec2 from_;
  Vec2 to_;
  Micros duration_ = 0;
  Micros elapsed_ = 0;
  bool running_ = false;
  Apply apply_;
};

}  // namespace platform
