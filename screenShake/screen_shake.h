#pragma once
// Shakes the camera it is a child of: while a shake lasts, the camera's offset eases to a
// new random point of the ±amplitude square at every beat, and at the end eases back to
// exactly (0, 0). Only the world moves; overlays ignore the camera.
//
//   auto& shake = camera.add<ScreenShake>("screen_shake");
//   level.HIT.connect([&shake] { shake.start(); });
//
// Its timers and its tween inherit the screen pause, so a paused screen holds the shake.
#include <string>

#include "platform/core/camera.h"
#include "platform/core/element.h"
#include "platform/core/timer.h"
#include "platform/core/tween.h"

namespace game {

class ScreenShake : public platform::Element {
 public:
  explicit ScreenShake(std::string name);

  double amplitude = 0;  // px on each axis, of the shake in progress; kept after it ends
  int priority = 0;      // of the shake in progress; 0 again whenever one ends
  platform::Camera* camera = nullptr;  // the parent; not owned

  /// Requests a shake: `duration` in seconds, `frequency` targets per second (above 0),
  /// `amplitude` in px. A lower `priority` than the shake in progress keeps that shake's
  /// amplitude and priority but still restarts both timers with its own beat and length.
  void start(double duration = 0.2, double frequency = 15, double amplitude = 14, int priority = 0);
  /// Ends a shake: eases back to (0, 0) over one beat and clears the priority.
  void reset();

  std::string_view kind() const override { return "screen_shake"; }
  void describe(platform::Json& out) const override;

 protected:
  void on_attached() override;

 private:
  void _new_shake();
  void on_duration_timeout();
  void move_offset_to(platform::Vec2 target);

  platform::Timer* duration_ = nullptr;
  platform::Timer* frequency_ = nullptr;
  platform::Tweener* shake_tween_ = nullptr;
};

}  // namespace game
