#pragma once
// The level screen's look: its rims, and where the HUD, the power-ups and the panels go
// for a given visible rectangle; the palette every screen shares is look.h's. The cards
// stand where the deal's rule puts them; all else is fitted into the bands the board leaves
// free, so nothing lies over a card at any size from 800x600 up. A pure function of the
// viewport, so a resize simply lays out again.
#include <array>
#include <string_view>

#include "Game_world/scripts/look.h"
#include "platform/core/geometry.h"

namespace game::look {

using platform::Color;
using platform::Rect;
using platform::Vec2;

/// The pause and game-over panels; their contents are laid out for this size.
inline constexpr Vec2 kPanelSize{480, 320};
/// The pause panel stands where the game-over panel does, a row of buttons taller.
inline constexpr Vec2 kPausePanelSize{kPanelSize.x, kPanelSize.y + 84};

/// The rim of buttons and panels: the map's own colour, so each world has its tint.
Color accent(std::string_view map);

/// The streak text's colour: the map's own, lightened so it reads on its dark plate.
Color streak_text(std::string_view map);
/// The plate under the streak text: dark enough that the text reads over any backdrop.
inline constexpr Color kStreakPlate{10, 12, 24, 228};

/// Where the deal's rule puts the centre of the card at (row, col).
Vec2 card_centre(Vec2 viewport, int row, int col);

struct HudLayout {
  Rect board;  // the cards' bounding box
  Rect mat;    // a little wider, under the cards
  Rect score_pill;
  Rect score_caption;
  Rect score;
  Rect timer_pill;
  Rect count_down;
  Rect time_bar;
  Rect feed_back;            // where the streak text's plate ends its rise
  double feed_back_rise_px;  // it starts this much lower
  int feed_back_text_px;
  double feed_back_margin_px;  // round the text, inside the plate
  Rect pause;
  std::array<Rect, 3> power_ups;  // Add_time, Time_freeze, Eye_spy
  bool power_up_icon_above;       // a narrow column: icon over the label
  int power_up_text_px;
  Rect panel;  // pause and game over, at rest
};

HudLayout hud_layout(Vec2 viewport);

}  // namespace game::look
