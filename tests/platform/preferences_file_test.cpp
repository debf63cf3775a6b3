// The player's options in settings.json: what comes back from what was written, each
// damaged member on its own, the file beside the window's state, and the desktop's motion
// for a player who has not chosen.
#include "platform/app/preferences_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/window_settings.h"
#include "platform/core/event_log.h"
#include "support/captured_diagnostics.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

const std::vector<std::string> kLanguages = {"en", "de", "pt_BR"};

class PreferencesFile : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(dir_); }
  void put(const std::string& text) { std::ofstream(dir_ / "settings.json") << text; }
  Preferences load(std::string& said) {
    test_support::CapturedDiagnostics diagnostics;
    const Preferences preferences = load_preferences(files_, kLanguages);
    said = diagnostics.take();
    return preferences;
  }

  fs::path dir_ = test_support::fresh_temp_dir("memory-run-preferences");
  EventLog log_;
  UserFiles files_{dir_, &log_};
};

TEST_F(PreferencesFile, WhatIsWrittenComesBackBesideTheWindowsState) {
  const WindowState window{{1000, 700}, true, false};
  const std::vector<Preferences> cases = {
      {},
      {0, Motion::Calm, "de"},
      {70, Motion::Full, "pt_BR"},
      {100, std::nullopt, "en"},
  };
  for (const Preferences& preferences : cases) {
    const std::string text = kept_settings_text({window, preferences});
    put(text);
    std::string said;
    EXPECT_EQ(load(said), preferences) << text;
    EXPECT_EQ(load_window_settings(files_), window) << text;
    EXPECT_EQ(said, "");
    // Not chosen stays not chosen, so the desktop's wish holds at the next start too.
    EXPECT_EQ(text.find("\"motion\"") != std::string::npos, preferences.motion.has_value());
  }
}

// Each damaged member is its default and one line naming the file; the others are kept.
TEST_F(PreferencesFile, ADamagedMemberIsItsDefaultAndTheOthersStay) {
  struct Case {
    const char* member;  // as written, after the others
    Preferences expected;
    const char* told;  // part of the one line, or nothing when all is well
  };
  const std::vector<Case> cases = {
      {R"("volume": 55)", {100, Motion::Calm, "de"}, "no volume"},
      {R"("volume": 110)", {100, Motion::Calm, "de"}, "no volume"},
      {R"("volume": -10)", {100, Motion::Calm, "de"}, "no volume"},
      {R"("volume": "40")", {100, Motion::Calm, "de"}, "no volume"},
      {R"("volume": 40.5)", {100, Motion::Calm, "de"}, "no volume"},
      {R"("motion": "slow")", {40, std::nullopt, "de"}, "no motion"},
      {R"("motion": true)", {40, std::nullopt, "de"}, "no motion"},
      {R"("language": "xx")", {40, Motion::Calm, ""}, "no language"},
      {R"("language": "DE")", {40, Motion::Calm, ""}, "no language"},
      {R"("language": 7)", {40, Motion::Calm, ""}, "no language"},
      {R"("language": "")", {40, Motion::Calm, ""}, nullptr},
  };
  const Json others = Json::parse(R"({"width": 900, "height": 600, "maximised": false,
      "fullscreen": false, "volume": 40, "motion": "calm", "language": "de"})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    Json object = others;
    object.update(Json::parse(std::string("{") + c.member + "}"));
    put(object.dump());
    std::string said;
    EXPECT_EQ(load(said), c.expected);
    EXPECT_EQ(load_window_settings(files_), (WindowState{{900, 600}, false, false}));
    if (c.told == nullptr) {
      EXPECT_EQ(said, "");
      continue;
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("settings.json"), std::string::npos) << said;
    EXPECT_NE(said.find(c.told), std::string::npos) << said;
  }
}

// A file that is no settings at all is told once, by the window's reading; the options are
// their defaults, and a window member that is damaged leaves them as they were.
TEST_F(PreferencesFile, AWholeFileDamagedIsToldOnce) {
  std::string said;
  EXPECT_EQ(load(said), Preferences{}) << "no file";
  put("{\"volume\": 30,");
  EXPECT_EQ(load(said), Preferences{});
  EXPECT_EQ(said, "");
  put(R"({"width": 1, "height": 600, "volume": 30, "language": "de"})");
  EXPECT_EQ(load(said), (Preferences{30, std::nullopt, "de"}));
  EXPECT_EQ(said, "");
}

TEST_F(PreferencesFile, AChangeOfAnOptionAloneIsWrittenOnceSettled) {
  const KeptSettings saved{};
  SettingsKeeper keeper(files_, saved);
  KeptSettings changed = saved;
  changed.preferences.volume = 60;
  keeper.update(changed, 0);
  EXPECT_TRUE(log_.take().empty());
  keeper.update(changed, kSettingsSettleMicros);
  EXPECT_EQ(log_.take(), std::vector<std::string>{"write settings.json"});
  std::string said;
  EXPECT_EQ(load(said).volume, 60);
}

TEST(DesktopMotion, CalmExactlyWhereTheDesktopTurnedAnimationsOff) {
  EXPECT_EQ(motion_for_desktop(false), Motion::Calm);
  EXPECT_EQ(motion_for_desktop(true), Motion::Full);
  EXPECT_EQ(motion_for_desktop(std::nullopt), Motion::Full);
}

}  // namespace
