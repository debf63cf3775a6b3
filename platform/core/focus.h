#pragma once
// Keyboard focus over whatever answers the pointer: the arrows move it to the nearest
// element that lies that way on screen, and the manager draws a ring round it. Pure
// geometry, so a layout's moves can be checked as data.
#include <vector>

#include "platform/core/draw_list.h"
#include "platform/core/element.h"
#include "platform/core/key.h"

namespace platform {

/// The candidate nearest `from` among those lying wholly past its edge on the arrow's side;
/// nullptr when none does. The gap across the arrow counts double, so a move keeps to its
/// row or column first; of two as near, the one whose centre is nearer the line wins.
Element* nearest_in_direction(const std::vector<Element*>& candidates, Rect from, Key arrow);

/// Where a move starts while nothing has the focus: the middle of the view's edge behind
/// the arrow, so Right enters at the left and Up from below.
Vec2 focus_entry_point(Vec2 viewport, Key arrow);

/// The ring round a focused element's hit area `around`, in window pixels. `scale` is the
/// element's own (window pixels per unit), so the ring grows with what it surrounds, and
/// `rounding` its corner radius in those units, which the ring follows a little outside.
void draw_focus_ring(DrawList& out, Rect around, double scale, double rounding);

/// The ring's colours: a bright band between two dark ones, so it reads on light and on
/// dark alike, in a hue no backdrop, rim or card of the game uses.
inline constexpr Color kFocusRingColor{255, 72, 184, 255};
inline constexpr Color kFocusRingEdge{12, 6, 24, 255};

}  // namespace platform
