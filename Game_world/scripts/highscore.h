#pragma once
// The high-score store: one record per difficulty in highscore.json in the per-user data
// folder, the only thing the game keeps after the process ends. Level screens read it at
// the start of every board and rewrite it on a new record; the menu only reads it.
//
//   if (auto records = load_records(platform)) global.easy_highscore = records->easy_highscore;
//   save_records(platform, {1, 0, 0});
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/platform.h"

namespace game {

/// The file's name in the data folder; every screen that reads or writes records uses it.
inline constexpr const char* save_path = "highscore.json";

inline constexpr const char* kEasyKey = "easy_highscore";
inline constexpr const char* kMediumKey = "medium_highscore";
inline constexpr const char* kHardKey = "hard_highscore";

/// One record; kept beside the store for those who read the records one at a time.
struct Highscore {
  int highscore = 0;
};

/// The file's three members, always whole numbers of 0 or more.
struct Records {
  int easy_highscore = 0;
  int medium_highscore = 0;
  int hard_highscore = 0;

  /// The member a record key names ("easy_highscore", ...); asserts on any other key.
  int& operator[](std::string_view key);
  bool operator==(const Records&) const = default;
};

/// The records in a file's text. A member that is missing, not a number or too large
/// reads 0, a negative one 0, a fraction its whole part; `damaged` tells if any did.
Records parse_records(std::string_view text, bool& damaged);
/// The text save_score writes: one object, members in the order easy, medium, hard.
std::string records_text(const Records& records);

/// Reads the file. No file: prints "no save" and gives nothing. A damaged file gives what
/// it can, one that cannot be read zeros, each with one line on stderr naming it.
std::optional<Records> load_records(platform::Platform& platform);
/// Replaces the file whole, each record the larger of `records`' and the file's at that
/// moment (another game may have written since the read). A damaged file is kept beside
/// it first; one that cannot be read or written stays as it is. Failures go to stderr only.
bool save_records(platform::Platform& platform, const Records& records);

}  // namespace game
