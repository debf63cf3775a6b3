/*
 * Lists the backdrops in a constant table pairing each output path and format with its painter;
 * the painters are stored as functions, not called here.
 */
#include "scenes.h"

#include <array>

#include "scene_painters.h"

namespace make_assets {

std::span<const GeneratedImage> scene_backdrops() {
  // Static, because the returned span refers to this array after the call ends.
  static constexpr std::array<GeneratedImage, 6> kScenes{{
      {"sprites/backdrops/menu.jpg", ImageFormat::kJpeg, paint_menu_scene},
      {"sprites/backdrops/forest.jpg", ImageFormat::kJpeg, paint_forest_scene},
      {"sprites/backdrops/lava.jpg", ImageFormat::kJpeg, paint_lava_scene},
      {"sprites/backdrops/water.jpg", ImageFormat::kJpeg, paint_water_scene},
      {"sprites/backdrops/ice.jpg", ImageFormat::kJpeg, paint_ice_scene},
      {"sprites/backdrops/air.jpg", ImageFormat::kJpeg, paint_air_scene},
  }};
  return kScenes;
}

}  // namespace make_assets
