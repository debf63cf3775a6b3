// Escape and a window left behind. Neither has rules of its own: each does what a release
// of `Pause` or `Resume` would do at that moment, through the same handler, and only when
// that button would answer a click (shown, not held by the screen pause, not disabled).
// So Escape does nothing at the game over, and a focus lost never resumes a paused board.
// A gamepad comes here too: its Start and east button are Escape, its unplugging a focus
// lost. And where the focus first shows on the board: the first card still in play (an
// open panel's first button is the manager's own rule).
// Over the pause panel, Escape closes the options or the question and goes back to it.
#include <algorithm>

#include "Game_world/scenes/card.h"
#include "Game_world/scripts/level.h"

namespace game {
namespace {

bool would_answer(const platform::Button& button) {
  return button.visible_in_tree() && button.processing() && button.answers_pointer() &&
         button.input_filter() != platform::InputFilter::Ignore;
}

}  // namespace

bool Level::on_key(platform::KeyPress press) {
  if (press.key != platform::Key::Escape || press.alt) return false;
  // A panel over the pause panel closes first, back to it.
  if (options_->is_open()) {
    options_->close();
  } else if (leave_->is_open()) {
    leave_->close();
  } else if (would_answer(*resume_)) {
    on_resume();
  } else if (would_answer(*pause_button_)) {
    on_pause();
  }
  return true;
}

void Level::on_focus_lost() {
  if (would_answer(*pause_button_)) on_pause();
}

platform::Element* Level::first_focus() {
  for (Card* card : dealt_) {
    if (std::find(cards.begin(), cards.end(), card) != cards.end()) return &card->button();
  }
  return nullptr;
}

}  // namespace game
