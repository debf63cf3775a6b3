#pragma once
// Where the generated backdrops and HUD icons live under the asset folder: the one list the
// screens take them from. The build's asset generator writes exactly these files.
#include <string>
#include <string_view>

namespace game::artwork {

/// 1280x720, behind the menu. Every backdrop has copies painted at twice and three times
/// that beside it, which larger windows draw.
inline constexpr const char* kMenuBackdrop = "sprites/backdrops/menu.jpg";

/// 1280x720, behind a level's board: the map's own world, by its menu name ("forest", "lava",
/// "water", "ice", "air"), all lower case.
inline std::string backdrop_path(std::string_view map) {
  return "sprites/backdrops/" + std::string(map) + ".jpg";
}

// 64x64 PNGs with alpha, light glyphs with a dark outline: twice the size to draw them at.
inline constexpr const char* kPauseIcon = "sprites/ui/pause.png";
inline constexpr const char* kAddTimeIcon = "sprites/ui/add_time.png";  ///< clock and plus
inline constexpr const char* kFreezeIcon = "sprites/ui/freeze.png";     ///< snowflake
inline constexpr const char* kEyeIcon = "sprites/ui/eye.png";
/// Gold chevrons at the ends of a selector: a release steps it on, round to the first.
inline constexpr const char* kChevronLeft = "sprites/ui/chevron_left.png";
inline constexpr const char* kChevronRight = "sprites/ui/chevron_right.png";

}  // namespace game::artwork
