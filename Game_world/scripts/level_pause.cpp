// The pause panel and the power-ups. Two holds on the countdown that never touch each
// other: the screen pause stops the whole board, a freeze holds only countdown_timer.
// Each power-up hides itself when used; only the next load of the screen offers it again.
#include "Game_world/scenes/card.h"
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/level_timing.h"
#include "platform/core/platform.h"

namespace game {

void Level::on_pause() {
  // Pause is hidden whenever the screen is paused, so this always pauses.
  set_paused(!paused);
  platform().screens().mark_input_handled();
  take_panel_input(true);
  pause_panel_->set_visible(true);
  pause_score_->text = panel_score_text();
  pause_button_->set_visible(false);
  gui_anim_->play("dropdown");
}

void Level::on_resume() {
  set_paused(false);
  platform().screens().mark_input_handled();
  // A pair already taken off is no longer in `cards` and keeps its draw order.
  for (Card* card : cards) card->z = 0;
  // It stays in view while it goes up, over a board that runs again: clicks and the focus
  // pass it by.
  take_panel_input(false);
  gui_anim_->play("pullup");
  pause_panel_->set_visible(false);
  pause_button_->set_visible(true);
}

void Level::on_add_time() {
  // No upper bound: the label shows it at the next frame, the bar at the next tick.
  countdown_seconds_left += timing::kAddTimeSeconds;
  add_time_->set_visible(false);
}

void Level::on_time_freeze() {
  countdown_timer_->hold();
  time_freeze_->set_visible(false);
  freeze_->start();
  show_countdown_look();
}

void Level::on_freeze_timeout() {
  // A countdown stopped in the meantime stays stopped; release only lifts the hold.
  countdown_timer_->release();
  show_countdown_look();
}

void Level::take_panel_input(bool take) {
  const platform::InputFilter filter =
      take ? platform::InputFilter::Stop : platform::InputFilter::Ignore;
  pause_panel_->filter = filter;
  resume_->filter = filter;
}

void Level::set_power_ups_enabled(bool enabled) {
  add_time_->disabled = !enabled;
  time_freeze_->disabled = !enabled;
  eye_spy_->disabled = !enabled;
}

}  // namespace game
