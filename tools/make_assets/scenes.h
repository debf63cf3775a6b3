#pragma once
// Full-screen backdrops: one behind each map's board, in its card set's world, and one behind
// the menu. Laid out at 1280x720, the default window, and painted again at twice and three
// times that (variants.h) for larger windows, up to a 3840x2160 screen to the pixel.
//
//   sprites/backdrops/menu.jpg, menu@2x.jpg, menu@3x.jpg
//   sprites/backdrops/{forest,lava,water,ice,air}.jpg, each with its @2x and @3x
#include <span>

#include "generated_image.h"

namespace make_assets {

inline constexpr int kSceneWidth = 1280;
inline constexpr int kSceneHeight = 720;

std::span<const GeneratedImage> scene_backdrops();

}  // namespace make_assets
