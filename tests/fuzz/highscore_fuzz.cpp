// highscore.json is the one file a player can edit or damage by hand: whatever it holds,
// the reader returns, every record is a whole number of 0 or more, and what the store
// writes reads back to the same records, undamaged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Game_world/scripts/highscore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  bool damaged = false;
  const game::Records records = game::parse_records(text, damaged);
  for (const int record :
       {records.easy_highscore, records.medium_highscore, records.hard_highscore}) {
    if (record < 0) std::abort();
  }
  bool damaged_again = true;
  if (game::parse_records(game::records_text(records), damaged_again) != records || damaged_again) {
    std::abort();
  }
  return 0;
}
