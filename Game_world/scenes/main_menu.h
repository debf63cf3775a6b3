#pragma once
// The main menu, Game_world/scenes/MainMenu: the choice of difficulty and map, the three
// records as the high-score file holds them, the audio setting, and Play, which opens the
// level that one of the fifteen settings names. Built afresh on every visit: the choice is
// not remembered, the audio setting lives in Global. The menu only reads the file and
// leaves Global's records and score alone.
//
//   mode / mode_text        the difficulty selector and its text; ChevronLeft and
//                           ChevronRight in both selectors show that they cycle
//   map / map_text          the map selector and its text (map_preview, map_preview_2 and
//                           _3: the set's first faces)
//   highScore_easy, ...     each holds a label of the same name with that record
//   audio / audioText       the audio setting; settings toggles it, MenuFade plays "fade"
//   Play                    opens the chosen level, with no fade
//   Options                 opens the options panel over the menu
//   Quit                    ends the game, as closing the window does
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Game_world/scenes/main_menu_look.h"
#include "Game_world/scripts/global.h"
#include "Game_world/scripts/highscore.h"
#include "Game_world/scripts/menu_settings.h"
#include "Game_world/scripts/options_panel.h"
#include "platform/core/animator.h"
#include "platform/core/button.h"
#include "platform/core/image.h"
#include "platform/core/label.h"
#include "platform/core/panel.h"
#include "platform/core/screen.h"
#include "platform/core/screen_manager.h"
#include "platform/core/translated_texts.h"

namespace game {

class MainMenu : public platform::Screen, public MenuSettings {
 public:
  MainMenu(platform::Platform& platform, Global& global, const MenuSettings& settings);

  // Fields keep the names the game's scripts and logs use.
  std::string mode = "easy";
  std::string map = "forest";
  int click_count_1 = 1;  // position of the difficulty selector
  int click_count_2 = 1;  // position of the map selector
  int audio_click = 0;    // position of the audio toggle; set from Global at the start
  Records records;        // the records shown, as read from the file

  void start() override;
  void describe_screen(platform::Json& out) const override;
  void on_viewport_changed(platform::Vec2 viewport) override;
  /// `Play`: a player on keys or a pad starts a run with one press; the options' first
  /// control while they are open.
  platform::Element* first_focus() override;
  bool on_key(platform::KeyPress press) override;
  void on_preferences_changed() override;
  /// Reads the high-score file into the menu's own records.
  void load_score();

 private:
  // main_menu_layout.cpp: the elements, and where they stand for the view's size.
  void build();
  void lay_out(platform::Vec2 viewport);
  platform::Label& add_label(platform::Element& parent, std::string name, const menu_look::Box& box,
                             std::string text = {});
  platform::Button& add_button(std::string name, const menu_look::Box& box, platform::Color color);
  platform::Panel& add_panel(std::string name, const platform::Rect& rect, platform::Color color);
  void add_marks(platform::Button& selector, const menu_look::MenuLayout& plan);

  void on_mode();
  void on_map();
  void on_settings();
  void on_play();
  void show_map();
  void show_audio(const char* text);

  Global& global_;
  platform::Label* mode_text_ = nullptr;
  platform::Label* map_text_ = nullptr;
  std::array<platform::Image*, 3> previews_{};
  platform::Image* backdrop_ = nullptr;
  // The elements drawn on the menu's plan, with their places on it.
  std::vector<std::pair<platform::Element*, platform::Vec2>> planned_;
  platform::Label* high_score_easy_ = nullptr;
  platform::Label* high_score_medium_ = nullptr;
  platform::Label* high_score_hard_ = nullptr;
  platform::Label* audio_text_ = nullptr;
  const char* audio_shown_ = nullptr;  // the audio line's message, to write it anew
  platform::Animator* fade_ = nullptr;
  platform::Button* options_button_ = nullptr;
  OptionsPanel* options_ = nullptr;
  platform::TranslatedTexts texts_;
};

/// Registers the menu under kMainMenuPath with the fifteen settings of its data file.
void register_main_menu(platform::ScreenManager& screens, Global& global,
                        const MenuSettings& settings);

}  // namespace game
