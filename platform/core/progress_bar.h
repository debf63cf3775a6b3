#pragma once
// A horizontal bar filled in proportion to value within [min_value, max_value]; at or below
// warn_at_or_below the fill turns to the warning colour.
#include <limits>

#include "platform/core/element.h"

namespace platform {

class ProgressBar : public Element {
 public:
  ProgressBar(std::string name, Vec2 size) : Element(std::move(name)), size(size) {}

  double min_value = 0;
  double max_value = 100;
  double value = 0;
  Rect local_bounds() const override { return {0, 0, size.x, size.y}; }
  Vec2 size;
  Color back{40, 44, 58, 255};
  Color fill{90, 200, 120, 255};
  Color warning{230, 80, 60, 255};
  double warn_at_or_below = -std::numeric_limits<double>::infinity();

  /// value's share of the range, clamped to [0, 1].
  double ratio() const;
  bool warning_shown() const { return value <= warn_at_or_below; }
  void draw(DrawList& out, const Transform& at) const override;
  std::string_view kind() const override { return "progress_bar"; }
  void describe(Json& out) const override;
};

}  // namespace platform
