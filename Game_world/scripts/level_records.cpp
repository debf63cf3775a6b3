// The records on a level screen. A level with a record_key loads all three into Global at
// the start of every board; a clear that beats the record of its difficulty writes the
// file, and the reload that follows brings the new value into Global through it. Global's
// record is never raised here, so each further board of a passing run writes again.
#include <cassert>

#include "Game_world/scripts/level.h"
#include "platform/core/platform.h"

namespace game {

void Level::load_score() {
  const std::optional<Records> records = load_records(platform());
  if (!records) return;
  global_.records = *records;
  // Each level traces the record it plays for.
  trace(kTraceGlobal, global_.records[*config_.record_key]);
}

void Level::record_test() {
  if (!config_.record_key) return;
  const std::string& key = *config_.record_key;
  if (global_.player_score <= global_.records[key]) return;  // an equal score is no record
  records[key] = global_.player_score;
  global_.record_in_run = true;
  trace(kTraceNewHighscore, records[key]);
  save_score();
}

void Level::save_score() {
  assert(config_.record_key && "only a level that keeps a record saves");
  Records out = global_.records;
  out[*config_.record_key] = records[*config_.record_key];
  save_records(platform(), out);
}

void Level::finish() { platform().print_line("finish"); }

}  // namespace game
