// The window's state kept in settings.json: what the file holds and what is wrong with
// it, when a change gets written, how --size and the displays bend what was saved.
#include "platform/app/window_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/event_log.h"
#include "support/captured_diagnostics.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Each test gets a fresh folder, removed in TearDown. files_ is built from dir_ and from the
// address of log_, so both are declared before it; members are initialised in the order they are
// declared.
class WindowSettingsFiles : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(dir_); }
  void put(const std::string& text) { std::ofstream(dir_ / "settings.json") << text; }
  // Counts the settings writes since the last call: taking the events empties the log, so each
  // expectation below covers only what happened after the one before it.
  int writes() {
    int count = 0;
    for (const std::string& event : log_.take()) count += event == "write settings.json";
    return count;
  }

  fs::path dir_ = test_support::fresh_temp_dir("memory-run-settings");
  EventLog log_;
  UserFiles files_{dir_, &log_};
};

TEST(WindowSettings, EveryStateComesBackFromItsText) {
  const std::vector<WindowState> states = {
      {},
      {{320, 240}, false, false},
      {{16384, 16384}, true, false},
      {{1000, 700}, false, true},
      {{1000, 700}, true, true},
  };
  for (const WindowState& state : states) {
    std::string why;
    const auto back = parse_window_settings(window_settings_text(state), why);
    // An assertion that stops the test, because the next line dereferences the result.
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, state) << window_settings_text(state);
  }
}

TEST(WindowSettings, DamagedTextsAreRefusedWithAReason) {
  // The valid tail shared by most texts below, so that each one fails for a single fault: 319 is
  // one under the least width, 16385 one over the greatest height.
  const char* whole = R"("maximised": false, "fullscreen": false)";
  const std::vector<std::string> damaged = {
      "",
      "{",
      "[1280, 720]",
      "null",
      std::string(R"({"width": 1280, "height": 720, )") + whole + ", }",
      std::string(R"({"width": 319, "height": 720, )") + whole + "}",
      std::string(R"({"width": 1280, "height": 16385, )") + whole + "}",
      std::string(R"({"width": 1280.5, "height": 720, )") + whole + "}",
      std::string(R"({"width": "1280", "height": 720, )") + whole + "}",
      std::string(R"({"height": 720, )") + whole + "}",
      R"({"width": 1280, "height": 720, "maximised": 0, "fullscreen": false})",
      R"({"width": 1280, "height": 720, "maximised": false})",
  };
  for (const std::string& text : damaged) {
    std::string why;
    EXPECT_FALSE(parse_window_settings(text, why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
  std::string why;
  EXPECT_TRUE(parse_window_settings(
      R"({"width": 900, "height": 600, "maximised": true, "fullscreen": false, "later": 1})", why))
      << "a member a later version adds is no damage";
}

TEST_F(WindowSettingsFiles, ADamagedOrUnreadableFileGivesTheDefaultsAndOneLine) {
  // Diagnostics are captured for just one load, so err holds what that load printed and nothing
  // from an earlier one.
  const auto load_says = [this](std::string& err) {
    test_support::CapturedDiagnostics diagnostics;
    const WindowState state = load_window_settings(files_);
    err = diagnostics.take();
    return state;
  };
  std::string err;
  // A missing file is an ordinary first start: defaults again, but without a line printed.
  EXPECT_EQ(load_says(err), WindowState{}) << "no file";
  EXPECT_EQ(err, "");

  // Cut off in the middle of a value, with a raw escape byte where the number belongs. The report
  // must still be one line with the program's prefix.
  put("{\"width\": \x1b[31m");
  EXPECT_EQ(load_says(err), WindowState{});
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(err.starts_with("memory-run: ")) << err;

  fs::remove(dir_ / "settings.json");
  fs::create_directory(dir_ / "settings.json");  // there, but no file to read
  EXPECT_EQ(load_says(err), WindowState{});
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(WindowSettingsFiles, AChangeIsWrittenOnceItHasSettledAndNeverTwiceInASecond) {
  const WindowState saved{{1000, 700}, false, false};
  put(window_settings_text(saved));
  const WindowState loaded = load_window_settings(files_);
  ASSERT_EQ(loaded, saved);
  // The keeper starts from the loaded state as the one already on disk, which is why the same
  // state at time 0 leaves nothing due.
  SettingsKeeper keeper(files_, {loaded, {}});
  const auto window = [](WindowState state) { return KeptSettings{state, {}}; };
  const Micros ms = 1000;

  keeper.update(window(saved), 0);
  EXPECT_EQ(keeper.due_at(), kNever) << "nothing changed";
  // A drag: a new size every 20 ms for a second, and nothing written during it.
  for (int step = 1; step <= 50; ++step) {
    // Each new size starts the settling time again. The widths run from 1001 to 1050, and the last
    // change comes at 50 * 20 ms = 1000 ms.
    keeper.update(window({{1000 + step, 700}, false, false}), step * 20 * ms);
    EXPECT_EQ(writes(), 0) << "written during the drag, at step " << step;
  }
  // Settling counts from that last change, not from this repeated update: one microsecond short
  // writes nothing, the exact moment writes.
  keeper.update(window({{1050, 700}, false, false}), 1000 * ms + kSettingsSettleMicros - 1);
  EXPECT_EQ(writes(), 0);
  keeper.update(window({{1050, 700}, false, false}), 1000 * ms + kSettingsSettleMicros);
  EXPECT_EQ(writes(), 1) << "not written when the drag ended";
  EXPECT_EQ(load_window_settings(files_), (WindowState{{1050, 700}, false, false}));

  // Maximised at once after: settled, but the last write was under a second ago.
  const Micros written_at = 1000 * ms + kSettingsSettleMicros;
  keeper.update(window({{1050, 700}, true, false}), written_at + 10 * ms);
  keeper.update(window({{1050, 700}, true, false}), written_at + kSettingsGapMicros - 1);
  EXPECT_EQ(writes(), 0);
  // Two limits hold a write back, the settling time and the gap since the last write; the later
  // one decides, here the gap.
  EXPECT_EQ(keeper.due_at(), written_at + kSettingsGapMicros);
  keeper.update(window({{1050, 700}, true, false}), written_at + kSettingsGapMicros);
  EXPECT_EQ(writes(), 1);

  // At quit, what has not settled yet is written; what is on disk already is not.
  keeper.update(window({{1050, 700}, true, true}), written_at + kSettingsGapMicros + ms);
  // This change is 1 ms old and follows a write by 1 ms, so neither limit has passed. flush takes
  // no time and waits for neither.
  keeper.flush(window({{1050, 700}, true, true}));
  EXPECT_EQ(writes(), 1);
  keeper.flush(window({{1050, 700}, true, true}));
  EXPECT_EQ(writes(), 0);
  EXPECT_EQ(load_window_settings(files_), (WindowState{{1050, 700}, true, true}));
}

TEST(WindowSettings, SizeOnTheCommandLineWinsOverTheSavedState) {
  const WindowState saved{{1500, 900}, true, true};
  EXPECT_EQ(first_window_state(std::nullopt, saved), saved);
  // Both flags are dropped along with the saved size, since a maximised or fullscreen window would
  // not show the 800 by 600 asked for.
  EXPECT_EQ(first_window_state(std::pair{800, 600}, saved),
            (WindowState{{800, 600}, false, false}));
}

TEST(WindowSettings, ASizeNoDisplayHoldsShrinksToTheDisplayItOpensOn) {
  struct Case {
    const char* what;
    PixelSize saved;
    std::vector<PixelSize> displays;
    PixelSize opens_at;
  };
  const PixelSize laptop{1366, 740};
  const PixelSize big{2560, 1400};
  const std::vector<Case> cases = {
      {"fits the display it opens on", {1280, 720}, {laptop}, {1280, 720}},
      {"fits only another display: the player can move it there",
       {2000, 1200},
       {laptop, big},
       {2000, 1200}},
      {"too big for every display", {4000, 3000}, {laptop, big}, laptop},
      {"too wide only", {3000, 600}, {laptop}, {1366, 600}},
      {"no display known", {4000, 3000}, {}, {4000, 3000}},
  };
  for (const Case& c : cases) {
    // The window opens on the first display listed; with none known, an empty size stands in and
    // the saved size must come back unchanged.
    const PixelSize opening = c.displays.empty() ? PixelSize{} : c.displays.front();
    // Each side is cut on its own, and only if no display holds the whole size: 3000x600 becomes
    // 1366x600 on the laptop, while 2000x1200 stays because 2560x1400 holds it.
    EXPECT_EQ(fit_to_displays(c.saved, c.displays, opening), c.opens_at) << c.what;
  }
}

}  // namespace
