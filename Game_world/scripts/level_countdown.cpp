// The countdown and the two ends of a board: cleared in time (a point, then a fresh load
// of this screen) or out of time (the game-over panel, and the run is over).
#include <algorithm>

#include "Game_world/scenes/card.h"
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/level_look.h"
#include "platform/core/platform.h"
#include "platform/core/translate.h"

namespace game {

void Level::update_rich_text_label() {
  // TRANSLATORS: the seconds left on the board.
  const char* time = platform::tr("TIME: %d");
  count_down_->text =
      "[center] " + platform::fill_number(time, countdown_seconds_left) + "[/center]";
}

// The manager runs a frame's timers and animations before this step, and skips the step
// while the screen pause holds. So when the timeout that takes the last pair off and the
// tick that reaches 0 fall in the same frame, GameOver has paused the screen before any
// step sees the empty board: the run ends, and the board does not count as cleared.
void Level::frame(platform::Micros dt) {
  (void)dt;
  update_rich_text_label();
  if (cards.empty()) board_clear();
}

void Level::board_clear() {
  // The reload below discards this screen, NextGame with it, before it can fire.
  next_game_->start();
  global_.player_score += 1;
  record_test();  // written before the reload, which loads it back into Global
  trace(kTraceScore, global_.player_score);
  platform().screens().reload();
}

void Level::countdown_tick() {
  --countdown_seconds_left;
  update_rich_text_label();
  if (countdown_seconds_left <= 0) {
    GameOver();
    // Only now: the panel has already shown the run's score.
    global_.player_score = 0;
    countdown_timer_->stop();
  }
  time_bar_->value = countdown_seconds_left;
  show_countdown_look();
}

// Ice while a freeze holds the count, whatever it stands at; else red for the last seconds.
void Level::show_countdown_look() {
  const bool frozen = freeze_->running();
  time_bar_->fill = frozen ? look::kFrozenBar : look::kBarFill;
  time_bar_->warning = frozen ? look::kFrozenBar : look::kBarWarning;
  count_down_->color = frozen                       ? look::kFrozenText
                       : time_bar_->warning_shown() ? look::kWarningText
                                                    : look::kText;
}

void Level::set_paused(bool value) {
  paused = value;
  platform().screens().set_paused(value);
  set_power_ups_enabled(!value);
}

std::string Level::panel_score_text() const {
  // TRANSLATORS: the boards cleared in this run, on the pause and game-over panels.
  return "[center]" + platform::fill_number(platform::tr("SCORE: %d"), global_.player_score) +
         " [/center]";
}

void Level::GameOver() {
  set_paused(true);
  game_over_->set_visible(true);
  trace(kTraceGameOverScore, global_.player_score);
  game_over_score_->text = panel_score_text();
  show_record();
  pause_button_->set_visible(false);
  take_panel_input(true);  // "gameover" may cut "pullup" short: the panel goes out of view here
  gui_anim_->play("gameover");
}

// The best of the difficulty as the file held it at this board's start, or the run's own
// score should that be higher because its save did not take.
void Level::show_record() {
  if (!config_.record_key) return;
  const int best = std::max(global_.records[*config_.record_key], global_.player_score);
  // TRANSLATORS: the best run of this difficulty, under the run's score at the game over.
  const char* line = platform::tr("RECORD: %d");
  record_->text = "[center]" + platform::fill_number(line, best) + "[/center]";
  record_->set_visible(true);
  new_record_->set_visible(global_.record_in_run);
}

// The screen pause belongs to the manager and outlives this screen: both ways out clear
// it first, so the next screen starts running.
void Level::on_retry() {
  set_paused(false);
  platform().screens().reload();
  global_.player_score = 0;
}

// Should the menu be missing the switch fails and this screen stays: it keeps its pause,
// so a finished board cannot come back to life under its panel.
void Level::on_main_menu() {
  if (platform().screens().has_screen(kMainMenuPath)) set_paused(false);
  platform().screens().switch_to(kMainMenuPath);
  global_.player_score = 0;
}

}  // namespace game
