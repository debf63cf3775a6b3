// The catalogue: the sixteen configurations as their data files give them, the menu choice
// that opens each level, the trace lines on their levels, the card art they need, and the
// start-up check that stops a broken file before any window opens.
#include "Game_world/scripts/catalogue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "Game_world/scripts/screen_paths.h"
#include "platform/backends/sdl/pictures/png_file.h"
#include "platform/core/label.h"
#include "support/game_harness.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::GameHarness;

// Compares the loaded catalogue with rows(), a table of expected values written out by hand, then
// uses the same table to walk the menu to its levels. The trace tests open levels through entry()
// and compare the whole text printed so far. The last part works on a private copy of the data
// under root_: BrokenDataTest damages one file at a time and calls the loader directly, while
// BrokenProgramTest moves that copy beside the real program and checks its exit status and output.
constexpr std::int64_t kSecond = platform::kFrameHz;
const fs::path kAssets = MEMORY_RUN_TEST_ASSETS;

// What one level must look like. map and folder are kept apart because they differ for air: the
// map is "air" but its pictures lie under "Air". traces is a set, so the order in which they are
// listed does not matter.
struct LevelRow {
  const char* name;
  const char* mode;
  const char* map;
  int countdown_time;
  const char* record_key;  // nullptr: none
  std::set<std::string> traces;
  const char* setting;  // nullptr: no menu setting
  const char* folder;   // the set's image folder
};

// Three modes times five maps, plus "main", which has no mode, no record and no menu setting: 3 *
// 5 + 1 = 16 rows. The table is built on the first call and shared by the tests after that.
const std::vector<LevelRow>& rows() {
  static const std::vector<LevelRow> table = {
      {"easy_forest",
       "easy",
       "forest",
       30,
       "easy_highscore",
       {"global:", "New higscore:"},
       "easy_F",
       "forest"},
      {"easy_lava", "easy", "lava", 30, "easy_highscore", {}, "easy_L", "lava"},
      {"easy_water", "easy", "water", 30, "easy_highscore", {}, "easy_W", "water"},
      {"easy_ice", "easy", "ice", 30, "easy_highscore", {}, "easy_I", "ice"},
      {"easy_air",
       "easy",
       "air",
       30,
       "easy_highscore",
       {"global:", "New higscore:"},
       "easy_A",
       "Air"},
      {"medium_forest", "medium", "forest", 20, "medium_highscore", {}, "medium_F", "forest"},
      {"medium_lava", "medium", "lava", 20, "medium_highscore", {"global:"}, "medium_L", "lava"},
      {"medium_water", "medium", "water", 20, "medium_highscore", {}, "medium_W", "water"},
      {"medium_ice", "medium", "ice", 20, "medium_highscore", {}, "medium_I", "ice"},
      {"medium_air", "medium", "air", 20, "medium_highscore", {}, "medium_A", "Air"},
      {"hard_forest", "hard", "forest", 15, "hard_highscore", {}, "hard_F", "forest"},
      {"hard_lava", "hard", "lava", 15, "hard_highscore", {}, "hard_L", "lava"},
      {"hard_water", "hard", "water", 15, "hard_highscore", {"global:"}, "hard_W", "water"},
      {"hard_ice", "hard", "ice", 15, "hard_highscore", {}, "hard_I", "ice"},
      {"hard_air",
       "hard",
       "air",
       15,
       "hard_highscore",
       {"readyscore:", "score:", "Goverscore:"},
       "hard_A",
       "Air"},
      {"main", "", "forest", 30, nullptr, {}, nullptr, "forest"},
  };
  return table;
}

// Throws on an unknown name instead of handing back a default, so a mistyped row or a renamed
// level fails the test at once.
const game::LevelEntry& entry(const std::string& name) {
  for (const game::LevelEntry& level : test_support::catalogue().levels) {
    if (level.name == name) return level;
  }
  throw std::runtime_error("no level " + name);
}

TEST(CatalogueTest, SixteenConfigurationsAsTheGameDefinesThem) {
  // Equal counts, together with the lookup of each distinct name below, leave no room for a
  // missing level or an extra one.
  ASSERT_EQ(test_support::catalogue().levels.size(), rows().size());
  for (const LevelRow& row : rows()) {
    SCOPED_TRACE(row.name);
    const game::LevelConfig& config = entry(row.name).config;
    EXPECT_EQ(config.mode, row.mode);
    EXPECT_EQ(config.map, row.map);
    EXPECT_EQ(config.countdown_time, row.countdown_time);
    // A null key in the table stands for an empty optional, not for an empty string.
    EXPECT_EQ(config.record_key,
              row.record_key ? std::optional<std::string>(row.record_key) : std::nullopt);
    EXPECT_EQ(config.traces, row.traces);
    ASSERT_EQ(config.Textures.size(), 12U);
    // The file name follows the map and the folder follows the set, so the first air face is
    // sprites/cards/Air/aircard1.JPG. File numbers start at 1, hence the n - 1 into Textures.
    const std::string stem = std::string(row.map) + "card";
    for (int n = 1; n <= 12; ++n) {
      EXPECT_EQ(config.Textures[n - 1], "sprites/cards/" + std::string(row.folder) + "/" + stem +
                                            std::to_string(n) + ".JPG");
    }
  }
  EXPECT_EQ(entry("main").screen_path, game::kMainBoardPath);
}

// The index doubles as the number of button releases needed to reach the item from the first one.
// An item not in the list gives the list's size, not an error.
int position(const std::vector<std::string>& list, const std::string& item) {
  return static_cast<int>(std::find(list.begin(), list.end(), item) - list.begin());
}

std::string setting_path(const std::string& name) {
  for (const game::MenuSetting& setting : game::kMenuSettings) {
    // setting.field is a pointer to a member, so the name picks which path is read out of the
    // loaded menu settings.
    if (setting.name == name) return test_support::catalogue().menu.*setting.field;
  }
  throw std::runtime_error("no setting " + name);
}

// From the menu's start: `mode` released to the row's difficulty, `map` to its map, Play.
TEST(CatalogueTest, EachMenuChoiceOpensItsLevel) {
  const std::vector<std::string> modes = {"easy", "medium", "hard"};
  const std::vector<std::string> maps = {"forest", "lava", "water", "ice", "air"};
  for (const LevelRow& row : rows()) {
    if (row.setting == nullptr) continue;
    SCOPED_TRACE(row.name);
    // A new game for each row starts the menu at its first mode and map again; the release counts
    // below depend on that.
    GameHarness game(test_support::WholeGame{});
    game.open(game::kMainMenuPath);
    // For hard_water this means two releases of mode (easy, medium, hard), two of map (forest,
    // lava, water), then Play.
    for (int i = 0; i < position(modes, row.mode); ++i) game.release("mode");
    for (int i = 0; i < position(maps, row.map); ++i) game.release("map");
    game.release("Play");
    // The opened screen has to agree with two sources: the path in the menu's settings and the
    // path of the level entry. Either one alone could point to the wrong level unnoticed.
    EXPECT_EQ(game.screen().resource_path(), setting_path(row.setting));
    EXPECT_EQ(game.screen().resource_path(), entry(row.name).screen_path);
    EXPECT_EQ(game.level().config_name(), row.name);
    EXPECT_EQ(game.element<platform::Label>("count_down").text,
              "[center] TIME: " + std::to_string(row.countdown_time) + "[/center]");
    // Which face lies where is left open; only the folder of the level's set must match.
    for (int index = 0; index < 8; ++index) {
      EXPECT_TRUE(
          game.card(index).face().starts_with("sprites/cards/" + std::string(row.folder) + "/"))
          << game.card(index).face();
    }
    EXPECT_TRUE(game.missing_assets().empty());
  }
}

// Three different numbers, so a level that reads another difficulty's record prints a value that
// gives it away.
const char* kStoredRecords = R"({"easy_highscore":4,"medium_highscore":2,"hard_highscore":9})";

// Call it before opening a level: the load traces print the stored record as soon as the screen is
// open.
void store(GameHarness& game, const char* text) {
  std::ofstream(game.data_dir() / game::save_path) << text;
}

TEST(TraceLinesTest, HardAirTwoBoardsThenGameOver) {
  GameHarness game(test_support::WholeGame{}, 4);
  store(game, kStoredRecords);
  game.open(entry("hard_air").screen_path);
  game.clear_board();
  game.clear_board();
  // Fifteen seconds is the whole countdown of hard_air, so the time runs out with two boards
  // cleared and the last line reports a score of 2.
  game.frames(15 * kSecond);
  ASSERT_TRUE(game.screens().paused());
  EXPECT_EQ(game.output(),
            "readyscore:0\nscore:1\nreadyscore:1\nscore:2\nreadyscore:2\nGoverscore:2\n");
}

// Levels with the "global:" trace print the record at load: 4 for easy, 2 for medium, 9 for hard.
// The last two cases have the same file stored but no such trace, and must stay silent.
TEST(TraceLinesTest, LoadTracesShowTheRecordOfTheLevelsOwnDifficulty) {
  struct Case {
    const char* level;
    const char* output;
  };
  const Case cases[] = {
      {"easy_air", "global:4\n"},
      {"easy_forest", "global:4\n"},
      {"medium_lava", "global:2\n"},
      {"hard_water", "global:9\n"},
      {"easy_lava", ""},
      {"main", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    GameHarness game(test_support::WholeGame{});
    store(game, kStoredRecords);
    game.open(entry(c.level).screen_path);
    EXPECT_EQ(game.output(), c.output);
  }
}

// No record file is stored here, so loading says "no save" and the first cleared board sets the
// record to 1. The output accumulates, which is why the second expectation repeats the earlier
// lines.
TEST(TraceLinesTest, EasyAirSaysNoSaveThenTheNewRecord) {
  GameHarness game(test_support::WholeGame{});
  game.open(entry("easy_air").screen_path);
  game.clear_board();
  EXPECT_EQ(game.output(), "no save\nNew higscore:1\nglobal:1\n");
  game.level().finish();
  EXPECT_EQ(game.output(), "no save\nNew higscore:1\nglobal:1\nfinish\n");
}

// Every set: twelve images at the exact paths, each decodable and no two alike. The
// air set lives under "Air": a lower-case folder would find nothing on this file system.
TEST(CardArtTest, EverySetHasTwelveDistinctLoadableFaces) {
  for (const game::CardSet& set : game::kCardSets) {
    SCOPED_TRACE(set.map);
    std::set<std::size_t> seen;  // a hash of the pixels
    for (const std::string& face : game::map_faces(set.map)) {
      const auto image = platform::sdl::read_image((kAssets / face).string());
      ASSERT_TRUE(image.has_value()) << face;
      EXPECT_GT(image->width, 0);
      std::string bytes;
      // Only the three colour channels are compared; two pictures that differ in nothing but alpha
      // would count as the same face.
      for (const platform::Color& pixel : image->pixels) {
        bytes +=
            {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b)};
      }
      EXPECT_TRUE(seen.insert(std::hash<std::string>{}(bytes)).second)
          << face << " repeats another face";
    }
    EXPECT_EQ(seen.size(), 12U);
  }
  EXPECT_EQ(game::map_faces("air").front(), "sprites/cards/Air/aircard1.JPG");
  EXPECT_FALSE(fs::exists(kAssets / "sprites/cards/air"));
}

// A path as messages show it; these test paths hold nothing that needs escaping.
std::string quoted(const fs::path& path) {
  return std::string("'").append(path.string()).append("'");
}

// A copy of the build's data under a fresh root, the images linked in, one file changed.
class BrokenDataTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = test_support::fresh_temp_dir("memory-run-catalogue");
    // The JSON files are real copies because tests overwrite them. The pictures are only linked,
    // but inside a real sprites folder, so a test can take the link away without touching the
    // build's own files.
    fs::copy(kAssets / "Game_world", root_ / "Game_world", fs::copy_options::recursive);
    fs::create_directories(root_ / "sprites");
    fs::create_directory_symlink(kAssets / "sprites/cards", root_ / "sprites/cards");
  }
  // remove_all deletes a symbolic link itself and does not follow it, so the build's pictures
  // survive.
  void TearDown() override { fs::remove_all(root_); }

  void write(const std::string& file, const std::string& text) {
    std::ofstream(root_ / file, std::ios::trunc) << text;
  }

  fs::path root_;
};

TEST_F(BrokenDataTest, EachFaultIsToldWithItsFile) {
  const std::string easy_air = "Game_world/scenes/Easy/script/easy_air.json";
  const std::string menu = game::kMenuSettingsFile;
  // A correct file to end with. Its empty trace list differs from the level's usual one, which the
  // loader accepts.
  const std::string good_easy_air =
      R"({"mode":"easy","map":"air","countdown_time":30,"record_key":"easy_highscore","traces":[]})";
  struct Case {
    std::string file;
    std::string text;  // empty: the file is removed
    std::string why;
  };
  // The cases range from a file that is absent or no JSON object to one wrong member in an
  // otherwise good file. Even the correctly spelled "New highscore:" is refused, because the known
  // trace is spelled "New higscore:".
  const Case cases[] = {
      {easy_air, "", "missing"},
      {easy_air, "{\"mode\": \"easy\",", "not valid JSON"},
      {easy_air, "[]", "not a JSON object"},
      {easy_air,
       R"({"mode":"easy","map":"Air","countdown_time":30,"record_key":"easy_highscore","traces":[]})",
       "no map 'Air'"},
      {easy_air,
       R"({"mode":"easy","map":"lava","countdown_time":30,"record_key":"easy_highscore","traces":[]})",
       "map must be 'air'"},
      {easy_air,
       R"({"mode":"hard","map":"air","countdown_time":30,"record_key":"easy_highscore","traces":[]})",
       "mode must be 'easy'"},
      {easy_air,
       R"({"mode":"easy","map":"air","countdown_time":20,"record_key":"easy_highscore","traces":[]})",
       "countdown_time must be 30"},
      {easy_air,
       R"({"mode":"easy","map":"air","countdown_time":30.5,"record_key":"easy_highscore","traces":[]})",
       "countdown_time must be whole seconds, 1 to 3600"},
      {easy_air,
       R"({"mode":"easy","map":"air","countdown_time":30,"record_key":"hard_highscore","traces":[]})",
       "record_key must be 'easy_highscore'"},
      {easy_air,
       R"({"mode":"easy","map":"air","countdown_time":30,"record_key":"easy_highscore","traces":["New highscore:"]})",
       "unknown trace 'New highscore:'"},
      {easy_air,
       R"({"mode":"easy","map":"air","countdown_time":30,"record_key":"easy_highscore","trace":[]})",
       "unknown member 'trace'"},
      {game::kMainBoardFile,
       R"({"mode":"","map":"forest","countdown_time":30,"record_key":"easy_highscore","traces":[]})",
       "record_key must be null"},
      // Text from the file is quoted escaped, so a message stays one line.
      {easy_air, "{\"mode\":\"easy\",\"a\\nb\":1}", "unknown member 'a\\nb'"},
      {easy_air,
       R"({"mode":"easy","map":"air\n\u0007","countdown_time":30,"record_key":"easy_highscore","traces":[]})",
       "no map 'air\\n\\x07'"},
      {easy_air,
       R"({"mode":"easy","map":"air","countdown_time":30,"record_key":"easy_highscore","traces":["it's\n"]})",
       "unknown trace 'it\\'s\\n'"},
      {menu, "{\"easy_F\\r\\n\":\"\"}", "unknown setting 'easy_F\\r\\n'"},
      {menu, "{}", "easy_F must name a screen"},
      {menu, R"({"easy_F":"Game_world/scenes/Easy/easy_lava"})",
       "easy_F must name the easy forest level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const fs::path saved = root_ / "saved";
    fs::copy_file(root_ / c.file, saved, fs::copy_options::overwrite_existing);
    if (c.text.empty()) {
      fs::remove(root_ / c.file);
    } else {
      write(c.file, c.text);
    }
    std::string error;
    EXPECT_FALSE(game::load_catalogue(root_, error).has_value());
    // The whole message is compared, so anything added before or after the path and the reason
    // fails as well.
    EXPECT_EQ(error, quoted(root_ / c.file) + ": " + c.why);
    // Puts the good file back over the damaged or removed one; otherwise the next case could be
    // told about this fault instead of its own.
    fs::rename(saved, root_ / c.file);
  }
  std::string error;
  // The counterpart to the failures above: the same tree loads once the file is right.
  write(easy_air, good_easy_air);
  EXPECT_TRUE(game::load_catalogue(root_, error).has_value()) << error;
}

TEST_F(BrokenDataTest, AMissingFaceIsToldWithTheLevelThatNeedsIt) {
  // Removes just the link. The folder made in its place holds the forest set alone, so the forest
  // level passes and easy_lava is the first to lack a face.
  fs::remove(root_ / "sprites/cards");
  fs::create_directories(root_ / "sprites/cards");
  fs::create_directory_symlink(kAssets / "sprites/cards/forest", root_ / "sprites/cards/forest");
  std::string error;
  EXPECT_FALSE(game::load_catalogue(root_, error).has_value());
  EXPECT_EQ(error, quoted(root_ / "Game_world/scenes/Easy/script/easy_lava.json") +
                       ": face image sprites/cards/lava/lavacard1.JPG is missing");
}

// A FIFO, a device or a runaway file in a data file's place is refused before it is read:
// none can hold the start up or fill memory.
TEST_F(BrokenDataTest, OnlyASmallRegularFileIsRead) {
  const std::string easy_air = "Game_world/scenes/Easy/script/easy_air.json";
  // Valid JSON apart from its length: the spaces before the closing brace alone fill 1048576
  // bytes, and the text around them goes past the limit. Size is then the one reason left to
  // refuse it.
  const std::string padded =
      R"({"mode":"easy","map":"air","countdown_time":30,"record_key":"easy_highscore","traces":[])" +
      std::string(1 << 20, ' ') + "}";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string why;
  };
  const Case cases[] = {
      {"fifo", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); },
       "not a regular file"},
      {"link_to_dev_zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       "not a regular file"},
      {"folder", [](const fs::path& at) { fs::create_directory(at); }, "it is a folder"},
      {"over_a_mebibyte", [&](const fs::path& at) { std::ofstream(at) << padded; },
       "larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = root_ / easy_air;
    // Moved away rather than copied, since mkfifo and create_symlink fail when the name is already
    // taken.
    fs::rename(file, root_ / "saved");
    c.make(file);
    std::string error;
    EXPECT_FALSE(game::load_catalogue(root_, error).has_value());
    EXPECT_EQ(error, quoted(file) + ": " + c.why);
    fs::remove(file);
    fs::rename(root_ / "saved", file);
  }
}

// The real program, copied beside a broken asset folder: one line, status 1, no screen.
class BrokenProgramTest : public BrokenDataTest {
 protected:
  // After this the data lies under root_/assets, so the base class's write() no longer reaches it;
  // these tests go through replace(), which adds that folder.
  void SetUp() override {
    BrokenDataTest::SetUp();
    fs::create_directories(root_ / "bin");
    fs::copy_file(fs::path(MEMORY_RUN_BIN_DIR) / "memory-run", root_ / "bin/memory-run");
    fs::create_directories(root_ / "assets");
    fs::rename(root_ / "Game_world", root_ / "assets/Game_world");
    fs::rename(root_ / "sprites", root_ / "assets/sprites");
  }

  // Headless with a script, then in the window: both stop at the same check.
  void expect_stop(const std::string& file, const std::string& why) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--script", "-"}, std::vector<std::string>{}}) {
      // The script asks for the state, so an empty output shows that the program stopped before
      // answering any line.
      const auto result =
          test_support::run_program((root_ / "bin/memory-run").string(), args, "state\n",
                                    [] { alarm(20); });  // a hang fails here, not at the timeout
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, "memory-run: " + quoted(root_ / "assets" / file) + ": " + why + "\n");
    }
  }

  void replace(const std::string& file, const std::function<void(const fs::path&)>& make) {
    // The old entry has to go first: a FIFO or link cannot be made over an existing name, and
    // opening a leftover FIFO for writing would wait for a reader.
    fs::remove(root_ / "assets" / file);
    make(root_ / "assets" / file);
  }
};

TEST_F(BrokenProgramTest, ABrokenFileStopsItBeforeAnyScreen) {
  const std::string hard_ice = "Game_world/scenes/Hard/script/hard_ice.json";
  replace(hard_ice, [](const fs::path& at) { std::ofstream(at) << "{"; });
  expect_stop(hard_ice, "not valid JSON");
}

TEST_F(BrokenProgramTest, AFifoOrADeviceStopsItAtOnce) {
  const std::string hard_ice = "Game_world/scenes/Hard/script/hard_ice.json";
  replace(hard_ice, [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); });
  expect_stop(hard_ice, "not a regular file");
  // Restores the good level file, so the next stop can come only from the menu's settings.
  replace(hard_ice, [](const fs::path& at) {
    fs::copy_file(kAssets / "Game_world/scenes/Hard/script/hard_ice.json", at);
  });
  replace(game::kMenuSettingsFile, [](const fs::path& at) { fs::create_symlink("/dev/zero", at); });
  expect_stop(game::kMenuSettingsFile, "not a regular file");
}

}  // namespace
