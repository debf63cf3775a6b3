#pragma once
// Full-screen backdrops: one behind each map's board, in its card set's world, and one behind
// the menu. 1280x720, the default window; the game scales them to the window, and their
// detail is soft enough to stand being scaled.
//
//   sprites/backdrops/menu.jpg
//   sprites/backdrops/{forest,lava,water,ice,air}.jpg
#include <span>

#include "generated_image.h"

namespace make_assets {

inline constexpr int kSceneWidth = 1280;
inline constexpr int kSceneHeight = 720;

std::span<const GeneratedImage> scene_backdrops();

}  // namespace make_assets
