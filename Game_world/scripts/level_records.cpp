// The records on a level screen. A level with a record_key loads all three into Global at
// the start of every board; a clear that beats the record of its difficulty writes the
// file, and the reload that follows brings the new value into Global through it. Global's
// record is never raised here, so each further board of a passing run writes again.
#include <cassert>

#include "Game_world/scripts/level.h"
#include "platform/core/platform.h"

namespace game {

int& Level::own_record(std::string_view key) {
  if (key == kMediumKey) return medium_highscore;
  if (key == kHardKey) return hard_highscore;
  assert(key == kEasyKey && "a record key is easy_highscore, medium_highscore or hard_highscore");
  return easy_highscore;
}

void Level::load_score() {
  const std::optional<Records> records = load_records(platform());
  if (!records) return;
  global_.easy_highscore = records->easy_highscore;
  global_.medium_highscore = records->medium_highscore;
  global_.hard_highscore = records->hard_highscore;
  // Each level traces the record it plays for.
  trace(kTraceGlobal, global_records()[*config_.record_key]);
}

void Level::record_test() {
  if (!config_.record_key) return;
  const std::string& key = *config_.record_key;
  if (global_.player_score <= global_records()[key]) return;  // an equal score is no record
  own_record(key) = global_.player_score;
  trace(kTraceNewHighscore, own_record(key));
  save_score();
}

void Level::save_score() {
  assert(config_.record_key && "only a level that keeps a record saves");
  Records out = global_records();
  out[*config_.record_key] = own_record(*config_.record_key);
  save_records(platform(), out);
}

void Level::finish() { platform().print_line("finish"); }

Records Level::global_records() const {
  return {global_.easy_highscore, global_.medium_highscore, global_.hard_highscore};
}

}  // namespace game
