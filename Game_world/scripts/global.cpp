/*
 * Writes the shared state as one JSON object, each record under its own key; record_in_run is left
 * out.
 */
#include "Game_world/scripts/global.h"

namespace game {

platform::Json describe_global(const Global& global) {
  platform::Json out = {{"player_score", global.player_score}};
  for (const RecordField& record : kRecordFields) out[record.key] = global.records.*record.field;
  out["audio"] = global.audio;
  return out;
}

}  // namespace game
