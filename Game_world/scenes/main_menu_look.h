#pragma once
// Where the menu's parts stand. Everything but the backdrop is drawn on one plan of
// kPlan units, two columns on a dark card: the selectors and the set's preview on the left,
// the records on the right with Options and Quit under them, the audio line and Play below.
// The view fits the plan whole and centred: a small window shrinks it inside a margin, a
// large one grows it with the level screens, so the menu keeps its share of the view at
// every size above 1280x720. A pure function of the view's size, as the level's hud_layout is.
//
//   const MenuLayout layout = menu_layout(viewport);
//   element.position = layout.placed(layout.play.rect);  element.scale = {s, s};
#include <array>

#include "platform/core/geometry.h"

namespace game::menu_look {

using platform::Rect;
using platform::Vec2;

inline constexpr Vec2 kPlan{940, 620};

/// A part of the menu on the plan, and the size of the text it shows (0: none).
struct Box {
  Rect rect;
  int text_px = 0;
};

struct MenuLayout {
  double scale = 1;  // window pixels per plan unit
  Vec2 origin;       // the plan's corner in the window
  Rect backdrop;     // in window pixels, covering the view
  Box card;          // under both columns
  Box title;
  Box mode_caption, mode, map_caption, map;
  std::array<Box, 2> marks;     // a selector's chevrons, left and right, in its own units
  std::array<Box, 3> previews;  // the set's first faces, under the map selector
  Box records_caption;
  std::array<Box, 3> records;  // the easy, medium and hard rows
  Box record_caption;          // inside a row, in the row's own units
  Box record_value;
  Box audio, settings, play;
  Box options, quit;  // side by side between the records and Play

  /// Where a point of the plan lies in the window.
  Vec2 placed(Vec2 at) const { return {origin.x + at.x * scale, origin.y + at.y * scale}; }
  /// A box of the plan in window pixels.
  Rect placed(const Rect& plan) const {
    const Vec2 at = placed(Vec2{plan.x, plan.y});
    return {at.x, at.y, plan.w * scale, plan.h * scale};
  }
};

MenuLayout menu_layout(Vec2 viewport);

}  // namespace game::menu_look
