// From the pause panel: the options, and a way out of the run that asks first. Both open
// over the paused board and go back to the pause panel; Yes on the question ends the run
// as the game-over panel's MainMenu does. A new option shows at once, behind the panels
// too: the texts in a new language, the panels' and the streak's motion.
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/level_look.h"
#include "platform/core/platform.h"
#include "platform/core/translate.h"

namespace game {
namespace {

constexpr int kDialogLayer = 3;  // over the pause panel's menu layer

}  // namespace

void Level::build_dialogs() {
  const platform::Color rim = look::accent(config_.map);
  options_ = &add<OptionsPanel>(rim);
  // TRANSLATORS: the question before a run is left from the pause panel, and what follows.
  leave_ = &add<ConfirmPanel>("leave", platform::tr_noop("Leave this run?"),
                              platform::tr_noop("Your score goes back to 0."), rim);
  options_->layer = kDialogLayer;
  leave_->layer = kDialogLayer;
  leave_->yes.connect([this] { on_main_menu(); });
}

void Level::on_options() { options_->open(); }

void Level::on_leave() { leave_->open(); }

void Level::on_preferences_changed() {
  texts_.retranslate();
  write_changing_texts();
  options_->refresh();
  leave_->refresh();
  lay_out(platform().viewport());
}

void Level::write_changing_texts() {
  update_rich_text_label();
  // Only those already written: an empty label has shown nothing yet.
  if (!pause_score_->text.empty()) pause_score_->text = panel_score_text();
  if (!game_over_score_->text.empty()) game_over_score_->text = panel_score_text();
  if (streak_shown_ != nullptr) {
    feed_back_->text = std::string("[center] ") + platform::tr(streak_shown_) + " [center]";
  }
}

}  // namespace game
