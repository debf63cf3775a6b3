// Headless screenshots of the game's screens, written under the build tree
// (build/<preset>/screenshots/) for a person to look at, and each checked for what a fault
// would break: the cards showing their own images at their places, ink where a label or a
// button has text, a panel hiding the board below it. Nothing is compared with a stored
// picture, so a new look does not break them; a card drawn elsewhere, a blank label or a
// panel that lets the board through does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/sdl/pictures/png_file.h"
#include "platform/core/json.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;
using platform::Rect;
using platform::sdl::PixelImage;

const fs::path kShotDir = fs::path(MEMORY_RUN_BIN_DIR).parent_path() / "screenshots";
const fs::path kAssets = MEMORY_RUN_TEST_ASSETS;

struct Shot {
  Json state;
  PixelImage image;
};

// Runs the game headless on `screen`. A line "shot NAME" in the script takes a state line
// and a screenshot together, into NAME.png.
std::map<std::string, Shot> take_shots(const std::string& screen, const std::string& script,
                                       const std::string& size = "1280x720") {
  fs::create_directories(kShotDir);
  std::vector<std::string> names;
  std::istringstream lines(script);
  std::string expanded;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("shot ")) {
      expanded += line + "\n";
      continue;
    }
    names.push_back(line.substr(5));
    expanded += "state\nscreenshot " + (kShotDir / (names.back() + ".png")).string() + "\n";
  }
  // A data folder of its own: the records start at zero and no run touches the user's.
  const fs::path data = test_support::fresh_temp_dir("memory-run-shots");
  const auto result =
      test_support::run_program("memory-run",
                                {"--headless", "--size", size, "--screen", screen, "--seed", "7",
                                 "--data-dir", data.string(), "--script", "-"},
                                expanded);
  fs::remove_all(data);
  EXPECT_EQ(result.status, 0) << result.err;
  const auto states = result.state_lines();
  std::map<std::string, Shot> shots;
  for (std::size_t i = 0; i < names.size() && i < states.size(); ++i) {
    const auto image = platform::sdl::read_image((kShotDir / (names[i] + ".png")).string());
    EXPECT_TRUE(image.has_value()) << names[i];
    shots[names[i]] = Shot{Json::parse(states[i]), image.value_or(PixelImage{})};
  }
  EXPECT_EQ(shots.size(), names.size()) << result.err;
  return shots;
}

Rect rect_of(const Json& value) {
  return {value[0].get<double>(), value[1].get<double>(), value[2].get<double>(),
          value[3].get<double>()};
}

struct Mean {
  double r = 0, g = 0, b = 0;
  bool opaque = true;  // every pixel of the cell fully opaque (for an asset)
};

// The mean colour of a part of an image, given as fractions of `area`, so the same cell of
// a card and of its image file line up whatever their sizes.
Mean cell_mean(const PixelImage& image, Rect area, int col, int row, int cols, int rows) {
  const int x0 = static_cast<int>(area.x + area.w * col / cols);
  const int x1 = static_cast<int>(area.x + area.w * (col + 1) / cols);
  const int y0 = static_cast<int>(area.y + area.h * row / rows);
  const int y1 = static_cast<int>(area.y + area.h * (row + 1) / rows);
  Mean mean;
  int count = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
      const platform::Color c = image.at(x, y);
      mean.r += c.r;
      mean.g += c.g;
      mean.b += c.b;
      mean.opaque = mean.opaque && c.a >= 250;
      ++count;
    }
  }
  if (count == 0) return Mean{0, 0, 0, false};
  mean.r /= count;
  mean.g /= count;
  mean.b /= count;
  return mean;
}

// The screenshot shows the image file `asset` in `where`: cell by cell on a coarse grid,
// the mean colours agree, leaving out cells the file leaves (partly) transparent.
testing::AssertionResult shows_image(const PixelImage& shot, Rect where, const std::string& asset) {
  const auto image = platform::sdl::read_image((kAssets / asset).string());
  if (!image) return testing::AssertionFailure() << "cannot read " << asset;
  constexpr int kCols = 6;
  constexpr int kRows = 8;
  constexpr double kTolerance = 20;
  const Rect whole{0, 0, static_cast<double>(image->width), static_cast<double>(image->height)};
  int compared = 0;
  int agreeing = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      const Mean want = cell_mean(*image, whole, col, row, kCols, kRows);
      if (!want.opaque) continue;
      const Mean got = cell_mean(shot, where, col, row, kCols, kRows);
      ++compared;
      const double off =
          std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
      if (off <= kTolerance) ++agreeing;
    }
  }
  // Nearly every cell: a highlight or a shadow may touch an edge.
  if (compared > 0 && agreeing * 10 >= compared * 9) return testing::AssertionSuccess();
  return testing::AssertionFailure() << asset << " agrees in " << agreeing << " of " << compared
                                     << " cells at " << where.x << "," << where.y;
}

// Ink: pixels that stand out from the area's own typical brightness, as the strokes of a
// text do from the ground they are written on.
int ink_pixels(const PixelImage& shot, Rect area) {
  std::vector<int> light;
  const auto luminance = [](platform::Color c) { return (2 * c.r + 5 * c.g + c.b) / 8; };
  for (int y = std::max(0, static_cast<int>(area.y));
       y < std::min(shot.height, static_cast<int>(area.y + area.h)); ++y) {
    for (int x = std::max(0, static_cast<int>(area.x));
         x < std::min(shot.width, static_cast<int>(area.x + area.w)); ++x) {
      light.push_back(luminance(shot.at(x, y)));
    }
  }
  if (light.empty()) return 0;
  std::vector<int> sorted = light;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const int median = sorted[sorted.size() / 2];
  return static_cast<int>(
      std::count_if(light.begin(), light.end(), [&](int l) { return std::abs(l - median) > 64; }));
}

testing::AssertionResult has_ink(const Shot& shot, const std::string& path) {
  const Json& element = shot.state["elements"][path];
  const Rect area = rect_of(element.contains("box") ? element["box"] : element["rect"]);
  const int ink = ink_pixels(shot.image, area);
  if (ink >= 20) return testing::AssertionSuccess();
  return testing::AssertionFailure() << path << " shows " << ink << " pixels of ink";
}

bool overlaps_mostly(Rect inner, Rect outer) {
  const double w = std::min(inner.x + inner.w, outer.x + outer.w) - std::max(inner.x, outer.x);
  const double h = std::min(inner.y + inner.h, outer.y + outer.h) - std::max(inner.y, outer.y);
  return w > 0 && h > 0 && w * h >= 0.5 * inner.w * inner.h;
}

constexpr const char* kBack = "sprites/cards/back.png";

// Every card of the deal shows its back, or its face when it is up, in its own rect.
void expect_cards_in_place(const Shot& shot) {
  ASSERT_EQ(shot.state["cards"].size(), 8u);
  for (const Json& card : shot.state["cards"]) {
    const std::string image = card["face_up"].get<bool>() ? card["face"] : kBack;
    EXPECT_TRUE(shows_image(shot.image, rect_of(card["rect"]), image)) << "card " << card["index"];
  }
}

bool overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Shown on screen: the element and every element above it visible.
bool shown(const Json& elements, const std::string& path) {
  for (std::size_t slash = 0; slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string above = slash == 0 ? path : path.substr(0, slash);
    if (elements.contains(above) && !elements[above]["visible"].get<bool>()) return false;
  }
  return elements[path]["visible"].get<bool>();
}

// The layout the hit areas describe: eight cards apart from one another and from every
// shown label and button, inside the view, and the board centred across it.
void expect_board_layout(const Shot& shot) {
  const Json& elements = shot.state["elements"];
  const double view_w = shot.state["viewport"][0].get<double>();
  const double view_h = shot.state["viewport"][1].get<double>();
  double left = view_w;
  double right = 0;
  std::vector<Rect> cards;
  for (const Json& card : shot.state["cards"]) cards.push_back(rect_of(card["rect"]));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Rect& card = cards[i];
    EXPECT_TRUE(card.x >= 0 && card.y >= 0 && card.x + card.w <= view_w &&
                card.y + card.h <= view_h)
        << "card " << i << " leaves the view";
    for (std::size_t j = i + 1; j < cards.size(); ++j) {
      EXPECT_FALSE(overlap(card, cards[j])) << "cards " << i << " and " << j;
    }
    left = std::min(left, card.x);
    right = std::max(right, card.x + card.w);
  }
  EXPECT_NEAR((left + right) / 2, view_w / 2, 0.02 * view_w) << "the board is off centre";
  for (const auto& [path, element] : elements.items()) {
    if (path.starts_with("card:") || !shown(elements, path) || element["kind"] == "panel") continue;
    const char* area = element.contains("box")    ? "box"
                       : element.contains("rect") ? "rect"
                                                  : nullptr;
    if (area == nullptr) continue;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      EXPECT_FALSE(overlap(rect_of(element[area]), cards[i])) << path << " lies over card " << i;
    }
  }
}

// Two cards of different faces, so the pair is a miss and both stay up for a while.
std::pair<int, int> two_different(const Json& state) {
  const Json& cards = state["cards"];
  for (std::size_t i = 1; i < cards.size(); ++i) {
    if (cards[i]["face"] != cards[0]["face"]) return {0, static_cast<int>(i)};
  }
  return {0, 1};
}

TEST(Screenshots, MenuShowsEveryTextAndChoice) {
  const auto shots = take_shots("Game_world/scenes/MainMenu", "frames 2\nshot menu\n");
  const Shot& menu = shots.at("menu");
  ASSERT_EQ(menu.state["screen"], "Game_world/scenes/MainMenu");
  for (const char* text : {"Title", "mode/mode_text", "map/map_text", "Play", "audio/audioText",
                           "highScore_easy/highScore_easy", "highScore_medium/highScore_medium",
                           "highScore_hard/highScore_hard"}) {
    EXPECT_TRUE(has_ink(menu, text));
  }
}

// Each map's first board, as the menu's easy settings name them.
TEST(Screenshots, FreshBoardOfEveryMap) {
  for (const std::string map : {"forest", "lava", "water", "ice", "air"}) {
    const auto shots =
        take_shots("Game_world/scenes/Easy/easy_" + map, "frames 2\nshot board_" + map + "\n");
    const Shot& board = shots.at("board_" + map);
    ASSERT_EQ(board.state["level"]["map"], map);
    for (const Json& face : board.state["level"]["textures"]) {
      std::string path = face;
      std::transform(path.begin(), path.end(), path.begin(), ::tolower);
      EXPECT_NE(path.find("/" + map + "/"), std::string::npos) << map << " dealt " << path;
    }
    expect_board_layout(board);
    expect_cards_in_place(board);
    EXPECT_TRUE(has_ink(board, "count_down")) << map;
  }
}

TEST(Screenshots, FreshBoardAndTwoCardsUp) {
  auto shots = take_shots("Game_world/scripts/main", "frames 2\nshot board_main\n");
  const Shot& fresh = shots.at("board_main");
  expect_board_layout(fresh);
  expect_cards_in_place(fresh);
  EXPECT_TRUE(has_ink(fresh, "Score"));
  EXPECT_TRUE(has_ink(fresh, "count_down"));
  for (const char* button : {"Pause", "Add_time", "Time_freeze", "Eye_spy"}) {
    EXPECT_TRUE(has_ink(fresh, button));
  }
  // The streak text is faded out until a find: its area must be blank, or the ink check
  // would pass on anything.
  EXPECT_FALSE(has_ink(fresh, "feedBack"));

  // Two faces of a wrong pair, once their red flush has gone and before they turn back.
  const auto [a, b] = two_different(fresh.state);
  shots = take_shots("Game_world/scripts/main", "frames 2\nrelease card:" + std::to_string(a) +
                                                    "\nrelease card:" + std::to_string(b) +
                                                    "\nframes 45\nshot board_two_up\n");
  const Shot& two = shots.at("board_two_up");
  ASSERT_EQ(two.state["level"]["open_cards"], Json::array({a, b}));
  expect_cards_in_place(two);
  EXPECT_TRUE(two.state["cards"][a]["face_up"].get<bool>());
  EXPECT_TRUE(two.state["cards"][b]["face_up"].get<bool>());
}

// The panel is up and hides the cards it lies over; its texts and buttons have ink.
void expect_panel_over_board(const Shot& shot, const std::string& panel_path,
                             const std::vector<std::string>& texts) {
  const Json& elements = shot.state["elements"];
  ASSERT_EQ(elements[panel_path]["visible"], true) << panel_path;
  const Rect panel = rect_of(elements[panel_path]["rect"]);
  int covered = 0;
  for (const Json& card : shot.state["cards"]) {
    const Rect rect = rect_of(card["rect"]);
    if (!overlaps_mostly(rect, panel)) continue;
    ++covered;
    EXPECT_FALSE(shows_image(shot.image, rect, kBack))
        << "card " << card["index"] << " shows through " << panel_path;
  }
  EXPECT_GT(covered, 0) << panel_path << " should lie over the board";
  for (const std::string& text : texts) EXPECT_TRUE(has_ink(shot, text));
}

TEST(Screenshots, PauseAndGameOverPanelsCoverTheBoard) {
  auto shots =
      take_shots("Game_world/scripts/main", "frames 2\nrelease Pause\nframes 60\nshot pause\n");
  expect_panel_over_board(shots.at("pause"), "pause", {"pause/Score_pause", "pause/Resume"});
  shots = take_shots("Game_world/scripts/main", "wait 31\nframes 30\nshot game_over\n");
  expect_panel_over_board(
      shots.at("game_over"), "GameOver",
      {"GameOver/Title", "GameOver/Score_pause", "GameOver/Retry", "GameOver/MainMenu"});
}

// At every window size a player uses, the program lays the board out and draws every card's
// picture in its hit area, the HUD's texts have ink, and a scripted release of a card and
// of Pause lands on them.
TEST(Screenshots, EveryWindowSizeShowsTheBoardAndTakesItsClicks) {
  for (const std::string size : {"800x600", "1280x720", "1920x1080", "2560x1440", "3840x2160"}) {
    SCOPED_TRACE(size);
    const auto shots = take_shots("Game_world/scripts/main",
                                  "frames 2\nshot board_" + size +
                                      "\nrelease card:3\nframes 20\nrelease Pause\nframes 60\n"
                                      "shot pause_" +
                                      size + "\n",
                                  size);
    const Shot& board = shots.at("board_" + size);
    ASSERT_EQ(board.image.width, std::stoi(size));
    expect_board_layout(board);
    expect_cards_in_place(board);
    for (const char* text : {"Score", "count_down", "Pause", "Add_time", "Eye_spy"}) {
      EXPECT_TRUE(has_ink(board, text));
    }
    const Shot& pause = shots.at("pause_" + size);
    EXPECT_TRUE(pause.state["cards"][3]["face_up"].get<bool>()) << "the release missed card:3";
    expect_panel_over_board(pause, "pause", {"pause/Score_pause", "pause/Resume"});
  }
}

// The mean colours of an area, cell by cell, agree in two screenshots: it has not moved.
testing::AssertionResult same_area(const PixelImage& a, const PixelImage& b, Rect area) {
  constexpr int kCols = 6;
  constexpr int kRows = 4;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      const Mean one = cell_mean(a, area, col, row, kCols, kRows);
      const Mean two = cell_mean(b, area, col, row, kCols, kRows);
      if (std::max({std::abs(one.r - two.r), std::abs(one.g - two.g), std::abs(one.b - two.b)}) >
          4) {
        return testing::AssertionFailure() << "cell " << col << "," << row << " changed";
      }
    }
  }
  return testing::AssertionSuccess();
}

// A find shakes the camera: the board moves against its offset (the view moves by it),
// hit areas with it, and the HUD stays where it was.
TEST(Screenshots, CameraOffsetMovesTheBoardAndNotTheHud) {
  auto shots = take_shots("Game_world/scripts/main", "frames 2\nshot shake_before\n");
  const Shot before = shots.at("shake_before");
  std::map<std::string, std::vector<int>> by_face;
  for (const Json& card : before.state["cards"]) by_face[card["face"]].push_back(card["index"]);
  const std::vector<int>& pair = by_face.begin()->second;
  ASSERT_EQ(pair.size(), 2u);
  // The find comes when both turns have ended, and the shake runs for a few frames after.
  // A run of state lines finds the frame of the widest swing; a seeded replay shoots it.
  const std::string turn = "frames 2\nrelease card:" + std::to_string(pair[0]) +
                           "\nrelease card:" + std::to_string(pair[1]) + "\n";
  std::string probe = turn;
  for (int frame = 0; frame < 30; ++frame) probe += "frames 1\nstate\n";
  const fs::path data = test_support::fresh_temp_dir("memory-run-shots");
  const auto probed =
      test_support::run_program("memory-run",
                                {"--headless", "--screen", "Game_world/scripts/main", "--seed", "7",
                                 "--data-dir", data.string(), "--script", "-"},
                                probe);
  fs::remove_all(data);
  int widest = -1;
  double shift = 0;
  const auto lines = probed.state_lines();
  for (std::size_t frame = 0; frame < lines.size(); ++frame) {
    const Json offset = Json::parse(lines[frame])["camera_offset"];
    const double size = std::abs(offset[0].get<double>()) + std::abs(offset[1].get<double>());
    if (size > shift) {
      shift = size;
      widest = static_cast<int>(frame) + 1;
    }
  }
  ASSERT_GE(shift, 4) << "no frame of the find shook the camera enough to see";
  shots = take_shots("Game_world/scripts/main",
                     turn + "frames " + std::to_string(widest) + "\nshot shake_during\n");
  const Shot* shaken = &shots.at("shake_during");
  const Json& offset = shaken->state["camera_offset"];
  for (std::size_t i = 0; i < 8; ++i) {
    const Rect rest = rect_of(before.state["cards"][i]["rect"]);
    const Rect moved = rect_of(shaken->state["cards"][i]["rect"]);
    EXPECT_NEAR(moved.x - rest.x, -offset[0].get<double>(), 0.01) << "card " << i;
    EXPECT_NEAR(moved.y - rest.y, -offset[1].get<double>(), 0.01) << "card " << i;
  }
  expect_cards_in_place(*shaken);
  for (const char* hud : {"Score", "count_down"}) {
    EXPECT_EQ(shaken->state["elements"][hud]["box"], before.state["elements"][hud]["box"]) << hud;
  }
  for (const char* hud : {"Pause", "Add_time", "Time_freeze", "Eye_spy"}) {
    const Json& rect = shaken->state["elements"][hud]["rect"];
    EXPECT_EQ(rect, before.state["elements"][hud]["rect"]) << hud;
    EXPECT_TRUE(same_area(before.image, shaken->image, rect_of(rect))) << hud << " moved on screen";
  }
}

}  // namespace
