#pragma once
// Keyboard focus over whatever answers the pointer: the arrows move it to the nearest
// candidate that way, measured between hit-area centres, and the manager draws a ring
// round it. Pure geometry, so a layout's moves can be checked as data.
#include <vector>

#include "platform/core/draw_list.h"
#include "platform/core/element.h"
#include "platform/core/key.h"

namespace platform {

/// The candidate nearest `from` in the arrow's direction; nullptr when none lies that way.
/// A step across the arrow counts double, so a move keeps to its row or column first.
Element* nearest_in_direction(const std::vector<Element*>& candidates, Vec2 from, Key arrow);

/// Where a move starts while nothing has the focus: the middle of the view's edge behind
/// the arrow, so Right enters at the left and Up from below.
Vec2 focus_entry_point(Vec2 viewport, Key arrow);

/// The focus ring: four bars just outside `around`, drawn over everything.
void draw_focus_ring(DrawList& out, Rect around);

}  // namespace platform
