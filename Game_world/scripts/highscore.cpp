#include "Game_world/scripts/highscore.h"

#include <cassert>
#include <cmath>
#include <iostream>
#include <limits>

#include "platform/core/json.h"

namespace game {
namespace {

constexpr int kMaxRecord = std::numeric_limits<int>::max();

// A record back from the file as a whole number. Only a hand edit makes a negative or a
// fraction; they still compare, show and write back as whole numbers.
int read_member(const platform::Json& object, const char* key, bool& damaged) {
  const auto member = object.find(key);
  if (member == object.end() || !member->is_number()) {
    damaged = true;
    return 0;
  }
  if (member->is_number_unsigned()) {
    const auto value = member->get<std::uint64_t>();
    if (value <= static_cast<std::uint64_t>(kMaxRecord)) return static_cast<int>(value);
  } else if (member->is_number_integer()) {
    const auto value = member->get<std::int64_t>();
    if (value >= 0 && value <= kMaxRecord) return static_cast<int>(value);
  } else {
    const double value = member->get<double>();
    if (value >= 0 && value < static_cast<double>(kMaxRecord) + 1) {
      const double whole = std::trunc(value);
      damaged = damaged || whole != value;
      return static_cast<int>(whole);
    }
  }
  damaged = true;  // below zero or too large for a whole number
  return 0;
}

std::string file_path(platform::Platform& platform) {
  return (platform.files().dir() / save_path).string();
}

}  // namespace

int& Records::operator[](std::string_view key) {
  if (key == kMediumKey) return medium_highscore;
  if (key == kHardKey) return hard_highscore;
  assert(key == kEasyKey && "a record key is easy_highscore, medium_highscore or hard_highscore");
  return easy_highscore;
}

Records parse_records(std::string_view text, bool& damaged) {
  const platform::Json object = platform::Json::parse(text, nullptr, false);
  damaged = !object.is_object();
  if (damaged) return {};
  Records records;
  records.easy_highscore = read_member(object, kEasyKey, damaged);
  records.medium_highscore = read_member(object, kMediumKey, damaged);
  records.hard_highscore = read_member(object, kHardKey, damaged);
  return records;
}

std::string records_text(const Records& records) {
  platform::OrderedJson object;
  object[kEasyKey] = records.easy_highscore;
  object[kMediumKey] = records.medium_highscore;
  object[kHardKey] = records.hard_highscore;
  return object.dump();
}

std::optional<Records> load_records(platform::Platform& platform) {
  if (!platform.files().exists(save_path)) {
    platform.print_line("no save");
    return std::nullopt;
  }
  // A file that cannot be read at all counts as damaged: play goes on with zeros.
  const std::optional<std::string> text = platform.files().read_text(save_path);
  bool damaged = true;
  const Records records = text ? parse_records(*text, damaged) : Records{};
  if (damaged) {
    std::cerr << "memory-run: damaged records in " << file_path(platform)
              << "; unusable values read as 0\n";
  }
  return records;
}

bool save_records(platform::Platform& platform, const Records& records) {
  if (platform.files().write_text(save_path, records_text(records))) return true;
  std::cerr << "memory-run: cannot write " << file_path(platform) << "; the old records stay\n";
  return false;
}

}  // namespace game
