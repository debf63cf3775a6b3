// The level's members of a state line, for scripted play and bug reports.
#include <algorithm>

#include "Game_world/scenes/card.h"
#include "Game_world/scripts/level.h"

namespace game {
namespace {

// Keeps the list's order and any repeats, so in open_cards the first two entries are the pair that
// check() compares and later ones are extra reports.
platform::Json indices(const std::vector<Card*>& list) {
  platform::Json out = platform::Json::array();
  for (const Card* card : list) out.push_back(card->index);
  return out;
}

// in_play is passed in because a card holds no such flag; it depends on the level's `cards` list.
platform::Json describe_card(const Card& card, bool in_play) {
  const platform::Rect rect = card.button().screen_rect();
  // Empty while no animation runs, which is written as null below.
  const auto playing = card.animator().playing();
  return {{"index", card.index},
          {"path", card.path()},
          {"face", card.face()},
          {"position", {card.position.x, card.position.y}},
          {"face_up", card.face_up()},
          {"can_control", card.can_control},
          {"in_play", in_play},
          {"z", card.z},
          {"rect", {rect.x, rect.y, rect.w, rect.h}},
          {"animation", playing ? platform::Json(*playing) : platform::Json(nullptr)}};
}

}  // namespace

// Adds two keys to `out`: "level" for the board's own state, where cards appear only as indices,
// and "cards" for the full description of each card, matched by "index".
void Level::describe_screen(platform::Json& out) const {
  platform::Json level = {{"config", config_name_},
                          {"mode", config_.mode},
                          {"map", config_.map},
                          {"countdown_time", countdown_time},
                          {"countdown_seconds_left", countdown_seconds_left},
                          {"cons_streak", cons_streak},
                          {"cards", indices(cards)},
                          {"open_cards", indices(open_cards)},
                          {"textures", textures},
                          {"record_key", config_.record_key ? platform::Json(*config_.record_key)
                                                            : platform::Json(nullptr)}};
  // These are the level's own records, the ones record_test() raises, not global_.records, which
  // load_score() fills.
  for (const RecordField& record : kRecordFields) level[record.key] = records.*record.field;
  out["level"] = std::move(level);
  platform::Json list = platform::Json::array();
  // Goes through dealt_, since on_delete_timeout() erases found cards from `cards` but not from
  // here: after one plain find, 6 of the 8 are still in play.
  for (const Card* card : dealt_) {
    const bool in_play = std::find(cards.begin(), cards.end(), card) != cards.end();
    list.push_back(describe_card(*card, in_play));
  }
  out["cards"] = std::move(list);
}

}  // namespace game
