// The real program started in a desktop session's language: LANG as a German (French, ...)
// desktop sets it, with the locale generated, and the game speaks it; in the C, POSIX and
// English locales it prints exactly its own texts; and whatever the language, the records,
// the trace lines and all but the label texts of the state lines stay the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/translate.h"
#include "support/languages.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

// The session's locale variables, and nothing else of the test's own locale.
using Session = std::map<std::string, std::string>;

struct GameRun {
  test_support::ProcessResult result;
  std::string records;  // highscore.json as the run left it
};

GameRun run_game(const Session& session, const std::string& screen, const std::string& script) {
  const fs::path data = test_support::fresh_temp_dir("memory-run-languages");
  auto result = test_support::run_program(
      "memory-run",
      {"--headless", "--screen", screen, "--seed", "7", "--data-dir", data.string(), "--script",
       "-"},
      script, [&session] {
        for (const char* name :
             {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LC_NUMERIC", "LANG", "LOCPATH"}) {
          unsetenv(name);
        }
        setenv("LOCPATH", MEMORY_RUN_TEST_LOCALES, 1);
        for (const auto& [name, value] : session) setenv(name.c_str(), value.c_str(), 1);
      });
  std::ifstream in(data / "highscore.json");
  std::stringstream records;
  records << in.rdbuf();
  fs::remove_all(data);
  EXPECT_EQ(result.status, 0) << result.err;
  return {std::move(result), records.str()};
}

std::string label_text(const Json& state, const std::string& path) {
  return state["elements"][path].value("text", std::string("(no text)"));
}

constexpr const char* kEasyForest = "Game_world/scenes/Easy/easy_forest";

// A whole visit: the menu, a board cleared pair by pair (a record is written), the pause
// panel, a run that times out, and back to the menu; a state line at each stop.
std::string whole_visit_script() {
  const GameRun deal = run_game({}, kEasyForest, "frames 2\nstate\n");
  const auto states = deal.result.state_lines();
  if (states.empty()) return {};
  std::map<std::string, std::vector<int>> by_face;
  const Json first = Json::parse(states.front());
  for (const Json& card : first["cards"]) {
    by_face[card["face"]].push_back(card["index"]);
  }
  std::string script = "frames 2\nstate\n";
  for (const auto& [face, pair] : by_face) {
    script += "release card:" + std::to_string(pair[0]) +
              "\nwait 0.3\nrelease card:" + std::to_string(pair[1]) + "\nwait 0.8\nstate\n";
  }
  script += "wait 1\nrelease Pause\nframes 60\nstate\nrelease Resume\nwait 31\nstate\n";
  script += "release GameOver/MainMenu\nframes 60\nstate\nrelease settings\nframes 2\nstate\n";
  return script;
}

// Each state line with every text it shows taken out: what stays is identity.
std::vector<Json> without_texts(const std::vector<std::string>& lines) {
  std::vector<Json> out;
  for (const std::string& line : lines) {
    Json state = Json::parse(line);
    for (auto& [path, element] : state["elements"].items()) element.erase("text");
    out.push_back(std::move(state));
  }
  return out;
}

std::vector<std::string> other_lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("{")) lines.push_back(line);
  }
  return lines;
}

TEST(LanguageSession, GameStartsInTheLanguageOfEachShippedLocale) {
  const auto locales = test_support::language_locales();
  ASSERT_EQ(locales.size(), test_support::shipped_languages().size());
  for (const auto& [language, locale] : locales) {
    const GameRun run = run_game({{"LANG", locale}}, "Game_world/scenes/MainMenu", "state\n");
    const auto states = run.result.state_lines();
    ASSERT_EQ(states.size(), 1u) << locale << ": " << run.result.err;
    const Json state = Json::parse(states.front());
    const auto catalogue = test_support::read_catalogue(language);
    EXPECT_EQ(label_text(state, "Play"), catalogue.at("Play")) << locale;
    EXPECT_EQ(label_text(state, "mode/mode_text"), "[center]" + catalogue.at("easy") + "[center]")
        << locale;
    EXPECT_NE(label_text(state, "Play"), "Play") << locale;
  }
  const GameRun german =
      run_game({{"LANG", "de_DE.UTF-8"}}, "Game_world/scenes/MainMenu", "state\n");
  ASSERT_FALSE(german.result.state_lines().empty());
  EXPECT_EQ(label_text(Json::parse(german.result.state_lines().front()), "Play"), "Spielen");
}

// gettext's order: LANGUAGE before LC_ALL before LC_MESSAGES before LANG; a language the
// game does not ship, and LANGUAGE under the plain C locale, give the game's own texts.
TEST(LanguageSession, LanguageFollowsTheSessionInGettextOrder) {
  struct Case {
    const char* name;
    Session session;
    const char* play;
  };
  const std::vector<Case> cases = {
      {"lang", {{"LANG", "fr_FR.UTF-8"}}, "Jouer"},
      {"lc_messages_over_lang",
       {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}},
       "Spielen"},
      {"lc_all_over_lc_messages",
       {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "sv_SE.UTF-8"}},
       "Spela"},
      {"language_over_lc_all", {{"LC_ALL", "sv_SE.UTF-8"}, {"LANGUAGE", "it"}}, "Gioca"},
      {"language_list_skips_unshipped", {{"LANG", "is_IS.UTF-8"}, {"LANGUAGE", "is:nl"}}, "Spelen"},
      {"unshipped_language", {{"LANG", "is_IS.UTF-8"}}, "Play"},
      {"language_under_c", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, "Play"},
  };
  for (const Case& c : cases) {
    const GameRun run = run_game(c.session, "Game_world/scenes/MainMenu", "state\n");
    ASSERT_FALSE(run.result.state_lines().empty()) << c.name;
    EXPECT_EQ(label_text(Json::parse(run.result.state_lines().front()), "Play"), c.play) << c.name;
  }
}

// A session whose locale was never generated: LOCPATH leads to an empty folder, so no
// locale of the system or of the build tree can be found, and the variables alone decide.
TEST(LanguageSession, LanguageIsFoundWhereTheLocaleIsNotInstalled) {
  const fs::path no_locales = test_support::fresh_temp_dir("memory-run-no-locales");
  struct Case {
    Session session;
    std::string language;  // "" for the game's own texts
  };
  const std::vector<Case> cases = {
      {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
      {{{"LANG", "de_AT.UTF-8"}}, "de"},
      {{{"LC_MESSAGES", "zh_HK.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "zh_TW"},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "is:fr"}}, "fr"},
      {{{"LANG", "pt_PT.UTF-8"}}, ""},
      {{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", "C"}}, ""},
  };
  for (Case c : cases) {
    c.session["LOCPATH"] = no_locales.string();
    const GameRun run = run_game(c.session, "Game_world/scenes/MainMenu", "state\n");
    const auto states = run.result.state_lines();
    ASSERT_EQ(states.size(), 1u) << c.language << ": " << run.result.err;
    EXPECT_EQ(run.result.err, "") << c.language;
    const std::string play =
        c.language.empty() ? "Play" : test_support::read_catalogue(c.language).at("Play");
    EXPECT_EQ(label_text(Json::parse(states.front()), "Play"), play) << c.language;
  }
  fs::remove_all(no_locales);
}

TEST(LanguageSession, CPosixAndEnglishLocalesPrintTheGameOwnTextsExactly) {
  const std::string script = whole_visit_script();
  ASSERT_FALSE(script.empty());
  const GameRun plain = run_game({}, kEasyForest, script);
  ASSERT_GE(plain.result.state_lines().size(), 8u) << plain.result.err;
  // The game's own texts, typos and markup included.
  const Json first = Json::parse(plain.result.state_lines().front());
  EXPECT_EQ(label_text(first, "count_down"), "[center] TIME: 30[/center]");
  EXPECT_EQ(label_text(first, "ScoreCaption"), "[center]SCORE[/center]");
  EXPECT_NE(plain.result.out.find("\"[center] Found! [center]\""), std::string::npos);
  EXPECT_NE(plain.result.out.find("\"[center]Audio: Off[center]\""), std::string::npos);
  for (const Session& session :
       std::vector<Session>{{{"LANG", "C.UTF-8"}},
                            {{"LANG", "en_US.UTF-8"}},
                            {{"LANG", "POSIX"}},
                            {{"LC_ALL", "C"}},
                            {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "en"}}}) {
    const GameRun run = run_game(session, kEasyForest, script);
    EXPECT_EQ(run.result.out, plain.result.out) << session.begin()->second;
    EXPECT_EQ(run.records, plain.records) << session.begin()->second;
  }
}

TEST(LanguageSession, RecordsTracesAndIdentityDoNotChangeWithTheLanguage) {
  const std::string script = whole_visit_script();
  ASSERT_FALSE(script.empty());
  const GameRun plain = run_game({}, kEasyForest, script);
  ASSERT_FALSE(plain.records.empty()) << "the cleared board should have written a record";
  for (const auto& [language, locale] : test_support::language_locales()) {
    const GameRun run = run_game({{"LANG", locale}}, kEasyForest, script);
    EXPECT_EQ(run.records, plain.records) << locale;
    EXPECT_EQ(other_lines(run.result.out), other_lines(plain.result.out)) << locale;
    EXPECT_EQ(without_texts(run.result.state_lines()), without_texts(plain.result.state_lines()))
        << locale;
    EXPECT_NE(run.result.out, plain.result.out) << locale << " should show its own texts";
  }
}

}  // namespace
