#pragma once
// Icons for the HUD's buttons and the menu's selectors: light glyphs with a dark outline and
// a soft shadow on a transparent ground, so they read on any button colour. 64x64: twice the
// size the HUD draws them at, so they stay crisp on a HiDPI display.
//
//   sprites/ui/pause.png     the pause button
//   sprites/ui/add_time.png  the power-up that adds time: a clock with a plus
//   sprites/ui/freeze.png    the power-up that stops the clock: a snowflake
//   sprites/ui/eye.png       the power-up that shows the cards: an eye
//   sprites/ui/chevron_left.png, chevron_right.png  the ends of a selector that cycles
#include <span>

#include "generated_image.h"

namespace make_assets {

inline constexpr int kIconSize = 64;

std::span<const GeneratedImage> ui_icons();

}  // namespace make_assets
