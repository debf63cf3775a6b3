// The font choice cache: a start must not pay for fontconfig when the answer is known, and
// must never keep a font that is gone.
#include "platform/backends/sdl/font_finder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/process.h"
#include "support/temp_dir.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

void write_file(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

std::string read_file(const fs::path& file) {
  std::ifstream in(file);
  std::string text;
  std::getline(in, text);
  return text;
}

struct CacheCase {
  const char* name;
  const char* cached;  // the cache's line; nullptr: no cache file
  bool lookup_finds;   // whether the fontconfig stand-in finds the font
  bool expect_lookup;  // whether the lookup runs
  bool expect_found;
  const char* expect_cache_after;  // nullptr: no cache file afterwards
};

TEST(FontFinder, CacheIsTrustedOnlyWhileItsFontExists) {
  const fs::path dir = test_support::fresh_temp_dir("font_cache");
  const std::string present = (dir / "Present.ttf").string();
  const std::string fresh = (dir / "Fresh.ttf").string();
  const std::string gone = (dir / "Gone.ttf").string();
  write_file(present, "font");
  write_file(fresh, "font");
  const CacheCase cases[] = {
      {"no_cache_yet", nullptr, true, true, true, "fresh"},
      {"cached_font_present", "present", true, false, true, "present"},
      {"cached_font_gone", "gone", true, true, true, "fresh"},
      {"cache_empty", "", true, true, true, "fresh"},
      {"no_font_anywhere", nullptr, false, true, false, nullptr},
  };
  const auto file_of = [&](const std::string& which) {
    return which == "present" ? present : which == "gone" ? gone : which == "fresh" ? fresh : which;
  };
  for (const CacheCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path cache = dir / c.name / "memory-run" / "font";
    if (c.cached != nullptr) {
      fs::create_directories(cache.parent_path());
      write_file(cache, file_of(c.cached) + "\n");
    }
    int lookups = 0;
    const auto found = cached_font_file(cache, [&]() -> std::optional<std::string> {
      ++lookups;
      if (!c.lookup_finds) return std::nullopt;
      return fresh;
    });
    EXPECT_EQ(lookups, c.expect_lookup ? 1 : 0);
    ASSERT_EQ(found.has_value(), c.expect_found);
    if (c.expect_cache_after == nullptr) {
      EXPECT_FALSE(fs::exists(cache));
    } else {
      EXPECT_EQ(*found, file_of(c.expect_cache_after));
      EXPECT_EQ(read_file(cache), file_of(c.expect_cache_after));
    }
  }
  fs::remove_all(dir);
}

TEST(FontFinder, UnwritableCacheStillAnswers) {
  const fs::path dir = test_support::fresh_temp_dir("font_cache_blocked");
  const std::string font = (dir / "Font.ttf").string();
  write_file(font, "font");
  // A folder cannot be made under a file, whoever runs the test.
  write_file(dir / "blocker", "");
  const fs::path cache = dir / "blocker" / "memory-run" / "font";
  const auto found = cached_font_file(cache, [&] { return std::optional<std::string>(font); });
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, font);
  EXPECT_FALSE(fs::exists(cache));
  fs::remove_all(dir);
}

// A first start has no cached path: the program loads fontconfig itself, finds the face and
// leaves its path for the next start, and exits clean (the sanitizer build checks that
// what fontconfig keeps is not taken for a leak).
TEST(FontFinder, FirstStartLooksTheFontUpAndCachesIt) {
  if (!find_font_file("sans-serif")) GTEST_SKIP() << "fontconfig knows no sans-serif font";
  const fs::path dir = test_support::fresh_temp_dir("font_first_start");
  const auto result =
      test_support::run_program("memory-run",
                                {"--headless", "--screen", "Game_world/scenes/MainMenu",
                                 "--data-dir", (dir / "data").string(), "--script", "-"},
                                "screenshot " + (dir / "menu.png").string() + "\n",
                                [&] { setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1); });
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err.find("font"), std::string::npos) << result.err;
  EXPECT_TRUE(fs::is_regular_file(read_file(dir / "cache" / "memory-run" / "font")));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace platform::sdl
