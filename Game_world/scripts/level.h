#pragma once
// A level screen: one board of play. Every level is this class, told apart only by its
// LevelConfig; the screen is made anew for every board (a cleared board reloads it), so
// nothing here outlives a board but what it writes into Global.
//
// The class is split by concern:
//   level_layout.cpp      the elements, their look and their connections
//   level_arrange.cpp     where they stand for the window's size, and what moves them
//   level_start.cpp       the start sequence and the deal
//   level_resolution.cpp  two open cards: find or miss, the streak feedback
//   level_countdown.cpp   the countdown, the board clear, the game over and its buttons
//   level_pause.cpp       the pause panel and the power-ups
//   level_records.cpp     the records: loaded at every start, tested and saved at a clear
//   level_keyboard.cpp    Escape and a window left: the pause panel's two ways; the first focus
//   level_options.cpp     from the pause panel: the options, and leaving the run; a new option
//   level_state.cpp       the level's members of a state line
#include <string>
#include <vector>

#include "Game_world/scripts/confirm_panel.h"
#include "Game_world/scripts/global.h"
#include "Game_world/scripts/highscore.h"
#include "Game_world/scripts/level_config.h"
#include "Game_world/scripts/options_panel.h"
#include "Game_world/scripts/screen_paths.h"
#include "platform/core/animator.h"
#include "platform/core/button.h"
#include "platform/core/camera.h"
#include "platform/core/image.h"
#include "platform/core/label.h"
#include "platform/core/panel.h"
#include "platform/core/progress_bar.h"
#include "platform/core/screen.h"
#include "platform/core/screen_manager.h"
#include "platform/core/signal.h"
#include "platform/core/sound_player.h"
#include "platform/core/timer.h"
#include "platform/core/translated_texts.h"

namespace game {

class Card;

inline constexpr int kPairsPerBoard = 4;

class Level : public platform::Screen {
 public:
  Level(std::string resource_path, platform::Platform& platform, Global& global,
        std::string config_name, LevelConfig config);

  // Fields keep the names the game's scripts and logs use.
  int countdown_time;                 // whole seconds per board
  int countdown_seconds_left;         // seconds left on this board
  bool paused = false;                // written only through set_paused
  int cons_streak = 0;                // consecutive finds on this board
  std::vector<std::string> Textures;  // the set's twelve faces, shuffled in place by the deal
  std::vector<std::string> textures;  // this board's four faces, in the order drawn
  std::vector<Card*> cards;           // cards not taken off yet; empty: the board is cleared
  static constexpr int ROW = 2;
  static constexpr int COL = 4;
  // The level's own records: 0 at every start; only the one its record_key names is set,
  // by the record test, and save_score writes it.
  static constexpr const char* save_path = game::save_path;
  Records records;

  /// Emitted on every find; the screen shake under the camera listens to it.
  platform::Signal<> HIT{"HIT"};

  void start() override;
  void frame(platform::Micros dt) override;
  void describe_screen(platform::Json& out) const override;
  bool on_key(platform::KeyPress press) override;
  void on_focus_lost() override;
  platform::Element* first_focus() override;
  void on_viewport_changed(platform::Vec2 viewport) override;
  void on_preferences_changed() override;

  // Pair resolution.
  void shake();
  void streak();
  void continue_control();

  // Countdown and the end of a board.
  void update_rich_text_label();
  void set_paused(bool value);
  void GameOver();

  // Records, on a level with a record_key.
  void load_score();
  void save_score();
  /// Prints "finish"; nothing in the game calls it.
  void finish();

  const LevelConfig& config() const { return config_; }
  const std::string& config_name() const { return config_name_; }
  /// All eight cards in grid order, those taken off included.
  const std::vector<Card*>& dealt() const { return dealt_; }
  /// The cards turned over since the last resolution; only the level's cards add to it.
  const std::vector<Card*>& opened() const { return open_cards; }

 private:
  // What only shows: the backdrop, the mat under the board, the HUD's pills, the dims.
  struct Decor {
    platform::Image* backdrop = nullptr;
    platform::Panel* mat = nullptr;
    platform::Panel* score_pill = nullptr;
    platform::Label* score_caption = nullptr;
    platform::Panel* timer_pill = nullptr;
    platform::Panel* pause_dim = nullptr;
    platform::Panel* game_over_dim = nullptr;
  };

  void build_backdrop();
  void build_hud();
  void build_menu_layer();
  void build_timers();
  void build_power_ups();
  /// Places every element for a window of this size, the dealt cards included.
  void lay_out(platform::Vec2 window);

  void deal();
  void check();
  /// A wrong pair: both cards flush red, and a soft sound while audio is on.
  void show_miss();

  void on_delete_timeout();
  void on_turn_back_timeout();

  void countdown_tick();
  /// The label's and the bar's colours for the count as it stands and whether it is frozen.
  void show_countdown_look();
  void board_clear();
  void on_retry();
  void on_main_menu();
  void record_test();
  void trace(const char* text, int value);
  /// The run's score as both panels' Score_pause show it.
  std::string panel_score_text() const;
  /// The game-over panel's record lines, on a level that keeps a record.
  void show_record();

  void on_pause();
  void on_resume();
  void on_add_time();
  void on_time_freeze();
  void on_freeze_timeout();
  /// The power-ups answer only while the screen runs, never under a panel.
  void set_power_ups_enabled(bool enabled);
  /// Whether the pause panel and its Resume take the pointer and the focus: not while the
  /// panel leaves.
  void take_panel_input(bool take);

  void build_dialogs();
  void on_options();
  void on_leave();
  /// The texts that change with the board, in the language of now.
  void write_changing_texts();

  Global& global_;
  std::string config_name_;
  LevelConfig config_;
  std::vector<Card*> dealt_;
  std::vector<Card*> open_cards;  // turned over since the last resolution; may repeat one

  Decor decor_;
  platform::Camera* camera_ = nullptr;
  platform::Label* score_ = nullptr;
  platform::Label* count_down_ = nullptr;
  platform::ProgressBar* time_bar_ = nullptr;
  platform::Label* feed_back_ = nullptr;
  platform::Panel* pause_panel_ = nullptr;
  platform::Button* pause_button_ = nullptr;
  platform::Label* pause_score_ = nullptr;
  platform::Button* resume_ = nullptr;
  platform::Button* add_time_ = nullptr;
  platform::Button* time_freeze_ = nullptr;
  platform::Button* eye_spy_ = nullptr;
  platform::Panel* game_over_ = nullptr;
  platform::Label* game_over_score_ = nullptr;
  platform::Label* record_ = nullptr;      // the difficulty's best, on a level that keeps one
  platform::Label* new_record_ = nullptr;  // shown when this run set it
  platform::Button* retry_ = nullptr;
  platform::Button* main_menu_ = nullptr;
  platform::Button* options_button_ = nullptr;
  platform::Button* leave_button_ = nullptr;
  OptionsPanel* options_ = nullptr;
  ConfirmPanel* leave_ = nullptr;
  platform::TranslatedTexts texts_;
  const char* streak_shown_ = nullptr;  // the streak text's message, once one has shown
  platform::Timer* countdown_timer_ = nullptr;
  platform::Timer* next_game_ = nullptr;
  platform::Timer* delete_timer_ = nullptr;
  platform::Timer* turn_back_timer_ = nullptr;
  platform::Timer* freeze_ = nullptr;
  platform::Animator* gui_anim_ = nullptr;
  platform::Animator* feedback_anim_ = nullptr;
  platform::SoundPlayer* miss_sound_ = nullptr;
};

/// Registers a level screen at `path`; `config_name` is the level's name in state lines.
void register_level(platform::ScreenManager& screens, Global& global, const std::string& path,
                    std::string config_name, LevelConfig config);

}  // namespace game
