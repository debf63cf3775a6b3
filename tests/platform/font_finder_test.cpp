// The font choice cache: a start must not pay for fontconfig when the answer is known, and
// must never keep a font that is gone or will not open.
#include "platform/backends/sdl/font_finder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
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
  const char* cached;              // the cache's line; nullptr: no cache file
  const char* lookup;              // what the fontconfig stand-in finds; nullptr: nothing
  bool expect_lookup;              // whether the lookup runs
  const char* expect_found;        // nullptr: no font
  const char* expect_cache_after;  // nullptr: no cache file afterwards
};

// The stand-in for opening a face: a file opens when it holds "font".
bool opens_as_font(const std::string& file) { return read_file(file) == "font"; }

TEST(FontFinder, CacheIsTrustedOnlyWhileItsFontOpens) {
  const fs::path dir = test_support::fresh_temp_dir("font_cache");
  write_file(dir / "present", "font");
  write_file(dir / "fresh", "font");
  write_file(dir / "damaged", "fon");
  write_file(dir / "damaged_too",
             "\x7f"
             "ELF");
  const CacheCase cases[] = {
      {"no_cache_yet", nullptr, "fresh", true, "fresh", "fresh"},
      {"cached_font_present", "present", "fresh", false, "present", "present"},
      {"cached_font_gone", "gone", "fresh", true, "fresh", "fresh"},
      {"cache_empty", "", "fresh", true, "fresh", "fresh"},
      {"no_font_anywhere", nullptr, nullptr, true, nullptr, nullptr},
      // A damaged font is dropped and looked up again in the same start.
      {"cached_font_damaged", "damaged", "fresh", true, "fresh", "fresh"},
      {"lookup_names_the_damaged_font_again", "damaged", "damaged", true, nullptr, nullptr},
      {"lookup_finds_another_damaged_font", "damaged", "damaged_too", true, nullptr, nullptr},
      {"damaged_and_nothing_else", "damaged", nullptr, true, nullptr, nullptr},
  };
  const auto file_of = [&](const char* which) { return (dir / which).string(); };
  for (const CacheCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path cache = dir / c.name / "memory-run" / "font";
    if (c.cached != nullptr) {
      fs::create_directories(cache.parent_path());
      write_file(cache, std::string(c.cached).empty() ? "\n" : file_of(c.cached) + "\n");
    }
    int lookups = 0;
    const auto found = cached_font_file(
        cache,
        [&]() -> std::optional<std::string> {
          ++lookups;
          if (c.lookup == nullptr) return std::nullopt;
          return file_of(c.lookup);
        },
        opens_as_font);
    EXPECT_EQ(lookups, c.expect_lookup ? 1 : 0);
    EXPECT_EQ(found, c.expect_found ? std::optional(file_of(c.expect_found)) : std::nullopt);
    if (c.expect_cache_after == nullptr) {
      EXPECT_FALSE(fs::exists(cache));
    } else {
      EXPECT_EQ(read_file(cache), file_of(c.expect_cache_after));
    }
  }
  fs::remove_all(dir);
}

// Whatever lies at the cache's name, the start goes on: a FIFO cannot block it, a link to
// a device cannot fill memory, and the answer looked up replaces it.
TEST(FontFinder, ACacheThatIsNoFileIsLookedUpAgain) {
  const fs::path dir = test_support::fresh_temp_dir("font_cache_odd");
  write_file(dir / "Fresh.ttf", "font");
  const fs::path fifo = dir / "fifo" / "font";
  const fs::path zero = dir / "zero" / "font";
  fs::create_directories(fifo.parent_path());
  fs::create_directories(zero.parent_path());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", zero);
  for (const fs::path& cache : {fifo, zero}) {
    SCOPED_TRACE(cache.string());
    const auto found = cached_font_file(
        cache, [&] { return std::optional((dir / "Fresh.ttf").string()); }, opens_as_font);
    EXPECT_EQ(found, (dir / "Fresh.ttf").string());
    EXPECT_EQ(read_file(cache), (dir / "Fresh.ttf").string());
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

// The cache folder is the player's: an entry planted where a writer might put its
// temporary is never written through, and the cache still takes the new path.
TEST(FontFinder, ACacheWriteFollowsNoPlantedEntry) {
  const fs::path dir = test_support::fresh_temp_dir("font_cache_planted");
  const std::string font = (dir / "Font.ttf").string();
  write_file(font, "font");
  write_file(dir / "victim", "keep");
  fs::create_directory(dir / "memory-run");
  const fs::path cache = dir / "memory-run" / "font";
  fs::create_symlink(dir / "victim", dir / "memory-run" / "font.part");
  ASSERT_EQ(::mkfifo((dir / "memory-run" / "font.tmp").c_str(), 0644), 0);
  const auto found = cached_font_file(cache, [&] { return std::optional<std::string>(font); });
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(read_file(dir / "victim"), "keep");
  EXPECT_EQ(read_file(cache), font);
  EXPECT_FALSE(fs::is_symlink(cache));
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

std::string file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A cached font cut short (a disk fault, an upgrade half done) must not cost the text of
// every later start: the start that finds it looks the font up again, draws as a start
// with a sound cache does, says nothing, and leaves the good answer for the next.
TEST(FontFinder, ADamagedCachedFontIsLookedUpAgainInTheSameStart) {
  const std::optional<std::string> font = find_font_file("sans-serif");
  if (!font) GTEST_SKIP() << "fontconfig knows no sans-serif font";
  const fs::path dir = test_support::fresh_temp_dir("font_damaged");
  const std::string damaged = (dir / "Damaged.ttf").string();
  write_file(damaged, file_bytes(*font).substr(0, 8));
  const fs::path cache = dir / "cache" / "memory-run" / "font";
  fs::create_directories(cache.parent_path());
  const auto start_with_cache = [&](const std::string& cached, const std::string& shot) {
    write_file(cache, cached + "\n");
    return test_support::run_program(
        "memory-run", {"--headless", "--data-dir", (dir / "data").string(), "--script", "-"},
        "screenshot " + (dir / shot).string() + "\n",
        [&] { setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1); });
  };
  const auto good = start_with_cache(*font, "good.png");
  ASSERT_EQ(good.status, 0) << good.err;
  const auto result = start_with_cache(damaged, "damaged.png");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(read_file(cache), *font);
  EXPECT_EQ(file_bytes(dir / "damaged.png"), file_bytes(dir / "good.png"))
      << "the menu is not drawn as with a sound font";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace platform::sdl
