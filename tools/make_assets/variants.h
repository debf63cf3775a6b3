#pragma once
// The larger copies of a picture, for windows grown past 1280x720: the same painting with
// more pixels, beside the 1x file, "@<scale>x" before its extension. The game draws each at
// its size in the window's pixels from the smallest copy at least that large.
//
//   variant_path("sprites/cards/back.png", 2)  // "sprites/cards/back@2x.png"
#include <array>
#include <filesystem>

namespace make_assets {

/// 1x files, and copies for 2x and 3x (1.5x is the 2x one decoded at six eighths).
inline constexpr std::array<int, 3> kCardScales{1, 2, 3};
/// The backdrops cover the window: 3x is a 3840x2160 screen to the pixel.
inline constexpr std::array<int, 3> kBackdropScales{1, 2, 3};
/// The HUD draws its icons at 36 of 64 pixels: the 2x copy covers up to 3.5x.
inline constexpr std::array<int, 2> kIconScales{1, 2};

/// `path` itself at 1.
std::filesystem::path variant_path(const std::filesystem::path& path, int scale);

}  // namespace make_assets
