#pragma once
// The painters behind scene_backdrops(), one per backdrop.
#include "canvas.h"

namespace make_assets {

Canvas paint_menu_scene();
Canvas paint_forest_scene();
Canvas paint_lava_scene();
Canvas paint_water_scene();
Canvas paint_ice_scene();
Canvas paint_air_scene();

}  // namespace make_assets
