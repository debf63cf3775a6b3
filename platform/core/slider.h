#pragma once
// A progress bar that the pointer sets: a press on it, a drag from there and the release
// put the value where the pointer is, in whole steps. It takes the pointer without
// answering it, so neither the hover highlight nor the arrows stop on it: keys and pads
// reach its value through the buttons a screen puts beside it.
#include <string>

#include "platform/core/progress_bar.h"
#include "platform/core/signal.h"

namespace platform {

class Slider : public ProgressBar {
 public:
  Slider(std::string name, Vec2 size) : ProgressBar(std::move(name), size) {}

  double step = 1;  // the values it takes: min_value plus whole steps, up to max_value
  /// The value the pointer chose, each time it differs from the one before.
  Signal<double> changed{"changed"};

  /// The value at `x`, a window pixel along the bar; outside it, the nearer end.
  double value_at(double x) const;

  InputFilter input_filter() const override { return InputFilter::Stop; }
  Rect local_rect() const override { return {0, 0, size.x, size.y}; }
  void on_pointer(PointerEvent& event) override;
};

}  // namespace platform
