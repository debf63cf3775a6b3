// Two open cards: a find takes them off after DeleteTimer, a miss turns them back after
// TurnBackTimer. The board locks on the second report, not the second release, so cards
// released before that report still report while the board resolves; they stand behind
// the first two in open_cards and re-run check, which repeats the same outcome.
#include <algorithm>
#include <array>

#include "Game_world/scenes/card.h"
#include "Game_world/scripts/level.h"
#include "platform/core/platform.h"
#include "platform/core/translate.h"

namespace game {
namespace {

using platform::tr_noop;

// Shown as "[center] Found! [center]" and so on.
constexpr std::array<const char*, 4> kStreakTexts = {
    // TRANSLATORS: praise for a pair found, then for the 2nd, 3rd and 4th in a row.
    tr_noop("Found!"),
    tr_noop("Nice!"),
    tr_noop("Awesome!"),
    tr_noop("Excellent!"),
};

}  // namespace

void Level::check() {
  if (open_cards.size() < 2) return;
  for (Card* card : cards) card->can_control = false;
  const Card* first = open_cards[0];
  const Card* second = open_cards[1];
  // One card reported twice shows the same face twice, and is no find.
  const bool found = first != second && first->face() == second->face();
  if (found) {
    delete_timer_->start();
    shake();
    ++cons_streak;
    streak();
  } else {
    cons_streak = 0;
    turn_back_timer_->start();
    // The sign of a wrong pair, once: cards reporting behind the two re-run this outcome.
    if (open_cards.size() == 2) show_miss();
  }
}

void Level::show_miss() {
  open_cards[0]->animator().play(kMiss);
  if (open_cards[1] != open_cards[0]) open_cards[1]->animator().play(kMiss);
  if (global_.audio == kAudioOn) miss_sound_->play();
}

void Level::shake() {
  platform().events().add("signal " + HIT.name());
  HIT.emit();
}

void Level::streak() {
  // Past four only extra reports can count a find again: no text, and the count restarts.
  if (cons_streak >= 1 && cons_streak <= static_cast<int>(kStreakTexts.size())) {
    streak_shown_ = kStreakTexts[static_cast<std::size_t>(cons_streak - 1)];
    feed_back_->text = std::string("[center] ") + platform::tr(streak_shown_) + " [center]";
    feedback_anim_->play("fade");
  }
  if (cons_streak >= 5) cons_streak = 0;
}

void Level::on_delete_timeout() {
  // Every open card leaves, the extra ones that reported during the find as well: their
  // twins stay behind without a partner, and such a board runs out its countdown.
  for (Card* card : open_cards) {
    card->animator().play(kDelete);
    const auto in_play = std::find(cards.begin(), cards.end(), card);
    if (in_play != cards.end()) cards.erase(in_play);
  }
  continue_control();
}

void Level::on_turn_back_timeout() {
  for (Card* card : open_cards) card->animator().play(kTurnBack);
  continue_control();
}

void Level::continue_control() {
  for (Card* card : cards) card->can_control = true;
  // A new list: a card reporting from now on starts the next pair.
  open_cards = {};
}

}  // namespace game
