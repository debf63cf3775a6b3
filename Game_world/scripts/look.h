#pragma once
// The look every screen shares: the palette, the backdrop's size and how it covers the view,
// and how the window's size scales the game. A screen lays out for its view in view units,
// scaled_view(window), and is drawn view_scale(window) times larger: grown in a window
// larger than kDesignView, one to one down to kSmallestView, and shrunk below that.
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
inline constexpr Color kRecordGold{232, 196, 110, 255};  // a new record
inline constexpr Color kFrozenText{168, 228, 255, 255};  // the countdown held by a freeze
inline constexpr Color kFrozenBar{132, 210, 250, 255};
inline constexpr Color kGo{46, 164, 98, 255};       // the button that carries play on
inline constexpr Color kNeutral{66, 76, 108, 255};  // the button that leaves
inline constexpr Color kCardShadow{0, 0, 0, 110};

/// The size every backdrop is painted at, for fitting it to any view.
inline constexpr Vec2 kBackdropSize{1280, 720};

/// The view every screen is drawn for at 1x; larger windows grow it to fit.
inline constexpr Vec2 kDesignView{1280, 720};

/// The smallest view the board and its HUD are laid out for; a smaller window, which the
/// window's own minimum still allows, shows that view shrunk.
inline constexpr Vec2 kSmallestView{800, 600};

/// Window pixels per view unit: the largest that fits kDesignView in the window, never
/// below 1, unless the window cannot hold kSmallestView: then the largest that fits that.
double view_scale(Vec2 window);

/// The window's size in view units, the visible rectangle the screens lay out for.
Vec2 scaled_view(Vec2 window);

/// An image of `image` size scaled to cover the whole view, centred: the backdrop.
Rect cover(Vec2 view, Vec2 image);

}  // namespace game::look
