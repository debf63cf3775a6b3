#pragma once
// The menu's fifteen level-screen settings, one per difficulty and map: data, read and
// checked by the catalogue from the menu's data file and handed to the menu screen, which
// never computes a path.
#include <array>
#include <string>

namespace game {

struct MenuSettings {
  std::string easy_F, easy_L, easy_W, easy_I, easy_A;
  std::string medium_F, medium_L, medium_W, medium_I, medium_A;
  std::string hard_F, hard_L, hard_W, hard_I, hard_A;
};

/// One setting: its name, the choice it answers, and where it lives.
struct MenuSetting {
  const char* name;
  const char* mode;
  const char* map;
  std::string MenuSettings::*field;
};

inline constexpr std::array<MenuSetting, 15> kMenuSettings = {{
    {"easy_F", "easy", "forest", &MenuSettings::easy_F},
    {"easy_L", "easy", "lava", &MenuSettings::easy_L},
    {"easy_W", "easy", "water", &MenuSettings::easy_W},
    {"easy_I", "easy", "ice", &MenuSettings::easy_I},
    {"easy_A", "easy", "air", &MenuSettings::easy_A},
    {"medium_F", "medium", "forest", &MenuSettings::medium_F},
    {"medium_L", "medium", "lava", &MenuSettings::medium_L},
    {"medium_W", "medium", "water", &MenuSettings::medium_W},
    {"medium_I", "medium", "ice", &MenuSettings::medium_I},
    {"medium_A", "medium", "air", &MenuSettings::medium_A},
    {"hard_F", "hard", "forest", &MenuSettings::hard_F},
    {"hard_L", "hard", "lava", &MenuSettings::hard_L},
    {"hard_W", "hard", "water", &MenuSettings::hard_W},
    {"hard_I", "hard", "ice", &MenuSettings::hard_I},
    {"hard_A", "hard", "air", &MenuSettings::hard_A},
}};

}  // namespace game
