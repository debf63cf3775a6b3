#include "Game_world/scripts/highscore.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iostream>
#include <limits>

#include "platform/core/json.h"

namespace game {
namespace {

constexpr int kMaxRecord = std::numeric_limits<int>::max();
// Three members take well under a hundred bytes; a file far past that is no records file,
// and is never read whole.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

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
  using Status = platform::FileRead::Status;
  const platform::FileRead file = platform.files().read(save_path, kMaxFileBytes);
  switch (file.status) {
    case Status::kMissing:
      platform.print_line("no save");
      return std::nullopt;
    case Status::kUnreadable:
      // Play goes on with zeros, and the file, which may hold a person's records, is
      // never written while it stays so.
      std::cerr << "memory-run: cannot read records in " << file_path(platform) << ": " << file.why
                << "; they count as 0 and the file is left as it is\n";
      return Records{};
    case Status::kTooLarge:
      std::cerr << "memory-run: damaged records in " << file_path(platform)
                << ": larger than a records file can be; its values read as 0\n";
      return Records{};
    case Status::kText:
      break;
  }
  bool damaged = true;
  const Records records = parse_records(file.text, damaged);
  if (damaged) {
    std::cerr << "memory-run: damaged records in " << file_path(platform)
              << "; unusable values read as 0\n";
  }
  return records;
}

bool save_records(platform::Platform& platform, const Records& records) {
  using Status = platform::FileRead::Status;
  // Another game on the same folder may have written since this one read: each record
  // is the larger of the two, so neither undoes the other.
  const auto merged = [&records](const platform::FileRead& now) {
    bool damaged = now.status == Status::kTooLarge;
    Records out = records;
    if (now.status == Status::kText) {
      Records on_disk = parse_records(now.text, damaged);
      for (const char* key : {kEasyKey, kMediumKey, kHardKey}) {
        out[key] = std::max(out[key], on_disk[key]);
      }
    }
    // A damaged file is kept for a person to mend; an empty one holds nothing to mend.
    const bool keep = damaged && !(now.status == Status::kText && now.text.empty());
    return platform::Replacement{records_text(out), keep};
  };
  const platform::FileWrite write = platform.files().replace(save_path, kMaxFileBytes, merged);
  if (!write.kept.empty()) {
    std::cerr << "memory-run: damaged records in " << file_path(platform) << " kept as "
              << write.kept.string() << "\n";
  }
  if (write.written) return true;
  std::cerr << "memory-run: cannot write " << file_path(platform) << ": " << write.why
            << "; the old records stay\n";
  return false;
}

}  // namespace game
