#pragma once
// The level screen's look: its colours, and where the HUD, the power-ups and the panels go
// for a given visible rectangle. The cards stand where the deal's rule puts them; all else
// is fitted into the bands the board leaves free, so nothing lies over a card at any size
// from 800x600 up. A pure function of the viewport, so a resize simply lays out again.
//
// A window larger than kDesignView shows the same game grown as one: the screens lay out
// for the view in view units, scaled_view(window), and draw it view_scale(window) times
// larger. Below that size a view unit is a window pixel and the bands absorb the difference.
#include <array>
#include <string_view>

#include "platform/core/geometry.h"

namespace game::look {

using platform::Color;
using platform::Rect;
using platform::Vec2;

inline constexpr Color kText{245, 247, 252, 255};
inline constexpr Color kCaption{176, 188, 214, 255};
inline constexpr Color kWarningText{255, 120, 100, 255};
inline constexpr Color kGlass{14, 18, 32, 200};   // HUD pills over the backdrop
inline constexpr Color kButton{26, 30, 50, 255};  // opaque: its rim lies under it
inline constexpr Color kPanel{24, 30, 50, 245};
inline constexpr Color kDim{4, 6, 14, 170};                // the view behind a panel
inline constexpr Color kBackdropTint{170, 174, 186, 255};  // so the board reads over it
inline constexpr Color kMat{8, 10, 20, 150};               // under the cards
inline constexpr Color kBarBack{8, 10, 18, 230};
inline constexpr Color kBarFill{96, 210, 130, 255};
inline constexpr Color kBarWarning{240, 72, 56, 255};
inline constexpr Color kGo{46, 164, 98, 255};       // the button that carries play on
inline constexpr Color kNeutral{66, 76, 108, 255};  // the button that leaves
inline constexpr Color kCardShadow{0, 0, 0, 110};

/// The view every screen is drawn for at 1x; larger windows grow it to fit.
inline constexpr Vec2 kDesignView{1280, 720};

/// Window pixels per view unit: the largest that fits kDesignView in the window, never
/// below 1.
double view_scale(Vec2 window);

/// The window's size in view units, the visible rectangle the screens lay out for.
Vec2 scaled_view(Vec2 window);

/// The pause and game-over panels; their contents are laid out for this size.
inline constexpr Vec2 kPanelSize{480, 320};

/// The rim of buttons and panels: the map's own colour, so each world has its tint.
Color accent(std::string_view map);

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
  Rect feed_back;            // where the streak text ends its rise
  double feed_back_rise_px;  // it starts this much lower
  int feed_back_text_px;
  Rect pause;
  std::array<Rect, 3> power_ups;  // Add_time, Time_freeze, Eye_spy
  bool power_up_icon_above;       // a narrow column: icon over the label
  int power_up_text_px;
  Rect panel;  // pause and game over, at rest
};

HudLayout hud_layout(Vec2 viewport);

/// An image of `image` size scaled to cover the whole view, centred: the backdrop.
Rect cover(Vec2 view, Vec2 image);

}  // namespace game::look
