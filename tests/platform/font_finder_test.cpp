// The font choice cache: a start must not pay for fontconfig when the answer is known, and
// must never keep a first font that is gone or will not open.
#include "platform/backends/sdl/text/font_finder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

std::string read_all(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CacheCase {
  const char* name;
  const char* cached;               // the cache's text, %s a folder; nullptr: no cache file
  std::vector<const char*> lookup;  // the faces the fontconfig stand-in finds
  bool expect_lookup;               // whether the lookup runs
  std::vector<const char*> expect_found;
  const char* expect_cache_after;  // nullptr: no cache file afterwards
};

// The stand-in for opening a face: a file opens when it holds "font".
bool opens_as_font(const FontFace& face) { return read_file(face.file) == "font"; }

TEST(FontFinder, CacheIsTrustedOnlyWhileItsFirstFontOpens) {
  const fs::path dir = test_support::fresh_temp_dir("font_cache");
  write_file(dir / "present", "font");
  write_file(dir / "fresh", "font");
  write_file(dir / "damaged", "fon");
  write_file(dir / "damaged_too",
             "\x7f"
             "ELF");
  const CacheCase cases[] = {
      {"no_cache_yet", nullptr, {"fresh"}, true, {"fresh"}, "0 %s/fresh\n"},
      {"cached_font_present", "0 %s/present\n", {"fresh"}, false, {"present"}, "0 %s/present\n"},
      {"cached_font_gone", "0 %s/gone\n", {"fresh"}, true, {"fresh"}, "0 %s/fresh\n"},
      {"cache_empty", "\n", {"fresh"}, true, {"fresh"}, "0 %s/fresh\n"},
      {"no_font_anywhere", nullptr, {}, true, {}, nullptr},
      // A damaged font is dropped and looked up again in the same start.
      {"cached_font_damaged", "0 %s/damaged\n", {"fresh"}, true, {"fresh"}, "0 %s/fresh\n"},
      {"lookup_names_the_damaged_font_again", "0 %s/damaged\n", {"damaged"}, true, {}, nullptr},
      {"lookup_finds_another_damaged_font", "0 %s/damaged\n", {"damaged_too"}, true, {}, nullptr},
      {"damaged_and_nothing_else", "0 %s/damaged\n", {}, true, {}, nullptr},
      // The later faces are opened when a text needs them, not to trust the cache.
      {"later_faces_taken_unopened",
       "0 %s/present\n3 %s/gone\n",
       {"fresh"},
       false,
       {"present", "gone:3"},
       "0 %s/present\n3 %s/gone\n"},
      {"later_faces_looked_up",
       nullptr,
       {"fresh", "present"},
       true,
       {"fresh", "present"},
       "0 %s/fresh\n0 %s/present\n"},
      // A line that is not an index and a path: the whole cache is doubted.
      {"line_without_index", "%s/present\n", {"fresh"}, true, {"fresh"}, "0 %s/fresh\n"},
      {"index_not_a_number", "x %s/present\n", {"fresh"}, true, {"fresh"}, "0 %s/fresh\n"},
      {"index_without_path", "0 %s/present\n0 \n", {"fresh"}, true, {"fresh"}, "0 %s/fresh\n"},
  };
  const auto with_dir = [&](std::string text) {
    for (std::size_t at; (at = text.find("%s")) != std::string::npos;)
      text.replace(at, 2, dir.string());
    return text;
  };
  // "name" is face 0 of that file, "name:3" its face 3.
  const auto faces_of = [&](const std::vector<const char*>& names) {
    FontFaces faces;
    for (const std::string name : names) {
      const std::size_t colon = std::min(name.find(':'), name.size());
      faces.push_back({(dir / name.substr(0, colon)).string(),
                       colon < name.size() ? std::stoi(name.substr(colon + 1)) : 0});
    }
    return faces;
  };
  for (const CacheCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path cache = dir / c.name / "memory-run" / "fonts" / "en";
    if (c.cached != nullptr) {
      fs::create_directories(cache.parent_path());
      write_file(cache, with_dir(c.cached));
    }
    int lookups = 0;
    const FontFaces found = cached_font_faces(
        cache,
        [&] {
          ++lookups;
          return faces_of(c.lookup);
        },
        opens_as_font);
    EXPECT_EQ(lookups, c.expect_lookup ? 1 : 0);
    EXPECT_EQ(found, faces_of(c.expect_found));
    if (c.expect_cache_after == nullptr) {
      EXPECT_FALSE(fs::exists(cache));
    } else {
      EXPECT_EQ(read_all(cache), with_dir(c.expect_cache_after));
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
    const FontFaces found = cached_font_faces(
        cache,
        [&] {
          return FontFaces{{(dir / "Fresh.ttf").string(), 0}};
        },
        opens_as_font);
    EXPECT_EQ(found, (FontFaces{{(dir / "Fresh.ttf").string(), 0}}));
    EXPECT_EQ(read_file(cache), "0 " + (dir / "Fresh.ttf").string());
  }
  fs::remove_all(dir);
}

TEST(FontFinder, UnwritableCacheStillAnswers) {
  const fs::path dir = test_support::fresh_temp_dir("font_cache_blocked");
  const std::string font = (dir / "Font.ttf").string();
  write_file(font, "font");
  // A folder cannot be made under a file, whoever runs the test.
  write_file(dir / "blocker", "");
  const fs::path cache = dir / "blocker" / "memory-run" / "fonts" / "en";
  const FontFaces found = cached_font_faces(cache, [&] { return FontFaces{{font, 0}}; });
  EXPECT_EQ(found, (FontFaces{{font, 0}}));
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
  const fs::path folder = dir / "memory-run" / "fonts";
  fs::create_directories(folder);
  const fs::path cache = folder / "en";
  fs::create_symlink(dir / "victim", folder / "en.part");
  ASSERT_EQ(::mkfifo((folder / "en.tmp").c_str(), 0644), 0);
  const FontFaces found = cached_font_faces(cache, [&] { return FontFaces{{font, 0}}; });
  EXPECT_EQ(found, (FontFaces{{font, 0}}));
  EXPECT_EQ(read_file(dir / "victim"), "keep");
  EXPECT_EQ(read_file(cache), "0 " + font);
  EXPECT_FALSE(fs::is_symlink(cache));
  fs::remove_all(dir);
}

// A first start has no cached path: the program loads fontconfig itself, finds the face and
// leaves its path for the next start, and exits clean (the sanitizer build checks that
// what fontconfig keeps is not taken for a leak).
TEST(FontFinder, FirstStartLooksTheFontUpAndCachesIt) {
  if (find_font_faces("en").empty()) GTEST_SKIP() << "fontconfig knows no sans-serif font";
  const fs::path dir = test_support::fresh_temp_dir("font_first_start");
  const auto result =
      test_support::run_program("memory-run",
                                {"--headless", "--screen", "Game_world/scenes/MainMenu",
                                 "--data-dir", (dir / "data").string(), "--script", "-"},
                                "screenshot " + (dir / "menu.png").string() + "\n",
                                [&] { setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1); });
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err.find("font"), std::string::npos) << result.err;
  const std::string first = read_file(dir / "cache" / "memory-run" / "fonts" / "en");
  ASSERT_TRUE(first.starts_with("0 ")) << first;
  EXPECT_TRUE(fs::is_regular_file(first.substr(2)));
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
  const FontFaces faces = find_font_faces("en");
  if (faces.empty()) GTEST_SKIP() << "fontconfig knows no sans-serif font";
  const std::string font = "0 " + faces.front().file;
  const fs::path dir = test_support::fresh_temp_dir("font_damaged");
  const std::string damaged = (dir / "Damaged.ttf").string();
  write_file(damaged, file_bytes(faces.front().file).substr(0, 8));
  const fs::path cache = dir / "cache" / "memory-run" / "fonts" / "en";
  fs::create_directories(cache.parent_path());
  const auto start_with_cache = [&](const std::string& cached, const std::string& shot) {
    write_file(cache, cached + "\n");
    return test_support::run_program(
        "memory-run", {"--headless", "--data-dir", (dir / "data").string(), "--script", "-"},
        "screenshot " + (dir / shot).string() + "\n",
        [&] { setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1); });
  };
  const auto good = start_with_cache(font, "good.png");
  ASSERT_EQ(good.status, 0) << good.err;
  const auto result = start_with_cache("0 " + damaged, "damaged.png");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(read_file(cache), font);
  EXPECT_EQ(file_bytes(dir / "damaged.png"), file_bytes(dir / "good.png"))
      << "the menu is not drawn as with a sound font";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace platform::sdl
