// The unrecorded board played end to end through the real program's scripted play:
// a seeded deal is read from one run and played in the next, as a bug report would.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/core/json.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

using platform::Json;

// Every run in these tests takes the same seed, so a deal read from one process is the deal
// another process plays. The script itself goes to run_program separately.
const std::vector<std::string> kBoard = {
    "--headless", "--screen", "Game_world/scripts/main", "--seed", "7", "--script", "-"};

// Gives one parsed object for each state command the script ran, in script order, so tests index
// the result by counting the state lines in their script.
std::vector<Json> states(const test_support::ProcessResult& result) {
  std::vector<Json> parsed;
  for (const std::string& line : result.state_lines()) parsed.push_back(Json::parse(line));
  return parsed;
}

// "release A / wait / release B / wait" for each pair of the seeded first board.
std::string play_first_board() {
  // This first process only prints the board and ends. The status is not checked here; a run
  // without a state line makes at(0) throw.
  const auto first = test_support::run_program("memory-run", kBoard, "state\n");
  const Json deal = states(first).at(0);
  // Groups card indices by face. The map is ordered, so the same deal gives the same script. With
  // a face on cards 0 and 5, the loop writes release card:0, wait 0.3, release card:5, wait 0.8.
  std::map<std::string, std::vector<int>> by_face;
  for (const Json& card : deal["cards"]) by_face[card["face"]].push_back(card["index"]);
  std::string script;
  for (const auto& [face, twins] : by_face) {
    script += "release card:" + std::to_string(twins.at(0)) + "\nwait 0.3\n";
    // The longer wait also follows the last pair, and by its end the next board must already be
    // up, because callers ask for the state right after this script.
    script += "release card:" + std::to_string(twins.at(1)) + "\nwait 0.8\n";
  }
  return script;
}

TEST(ScriptedBoard, ClearGameOverAndRetryFollowTheRules) {
  // Waiting 31 seconds outlasts the 30 second countdown of the second board, so the second state
  // is taken at game over and the third one frame after Retry.
  const std::string script =
      play_first_board() + "state\nwait 31\nstate\nrelease Retry\nframes 1\nstate\n";
  const auto result = test_support::run_program("memory-run", kBoard, script);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = states(result);
  ASSERT_EQ(lines.size(), 3u);

  const Json& cleared = lines[0];  // the next board of the run
  EXPECT_EQ(cleared["global"]["player_score"], 1);
  EXPECT_EQ(cleared["elements"]["Score"]["text"], "[center] 1 [/center]");
  // Playing four pairs took about 4.4 seconds, so a full 30 here shows that the countdown belongs
  // to the new board.
  EXPECT_EQ(cleared["level"]["countdown_seconds_left"], 30);
  EXPECT_EQ(cleared["level"]["cards"].size(), 8u);
  // A state line carries the events since the previous one. This is the first, so it reaches back
  // to the start of the program.
  int hits = 0, reloads = 0;
  for (const std::string event : cleared["events"]) {
    hits += event == "signal HIT";
    reloads += event == "screen Game_world/scripts/main";
  }
  // Eight cards make four pairs, and each pair found signals HIT once.
  EXPECT_EQ(hits, 4);
  EXPECT_EQ(reloads, 2);  // the start and one board clear

  const Json& over = lines[1];
  EXPECT_TRUE(over["paused"]);
  EXPECT_TRUE(over["elements"]["GameOver"]["visible"]);
  EXPECT_FALSE(over["elements"]["Pause"]["visible"]);
  // The labels keep the final score of 1 although the global score is already back to 0; the HUD
  // shows 0 only after Retry.
  EXPECT_EQ(over["elements"]["GameOver/Score_pause"]["text"], "[center]SCORE: 1 [/center]");
  EXPECT_EQ(over["elements"]["Score"]["text"], "[center] 1 [/center]");
  EXPECT_EQ(over["elements"]["count_down"]["text"], "[center] TIME: 0[/center]");
  EXPECT_EQ(over["elements"]["TimeBar"]["value"], 0);
  EXPECT_EQ(over["global"]["player_score"], 0);

  const Json& retried = lines[2];
  EXPECT_FALSE(retried["paused"]);
  EXPECT_EQ(retried["elements"]["Score"]["text"], "[center] 0 [/center]");
  EXPECT_EQ(retried["elements"]["count_down"]["text"], "[center] TIME: 30[/center]");
  EXPECT_FALSE(retried["elements"]["GameOver"]["visible"]);
}

// A replay is a bug report only if two processes given the same seed and script print
// the very same bytes: deals, scores, timers, events and all.
TEST(ScriptedBoard, SameSeedAndScriptGiveByteIdenticalOutput) {
  std::string script = "state\n" + play_first_board() + "state\n";
  for (int i = 0; i < 40; ++i) {
    // The remainder applies to the product before the offset is added: at i = 15, y is 170 + 435 %
    // 420 = 185. The clicks sweep over the board, and it doesn't matter what they hit, only that
    // both runs agree.
    script += "click " + std::to_string(360 + 13 * i % 560) + " " +
              std::to_string(170 + 29 * i % 420) + "\nframes " + std::to_string(1 + i % 9) +
              "\nstate\n";
  }
  script +=
      "release Pause\nstate\nrelease Resume\nrelease Time_freeze\nwait 7\nstate\n"
      "wait 40\nstate\nrelease Retry\nframes 2\nstate\n";
  const auto a = test_support::run_program("memory-run", kBoard, script);
  const auto b = test_support::run_program("memory-run", kBoard, script);
  ASSERT_EQ(a.status, 0) << a.err;
  // Two from the opening lines, 40 from the loop and four from the ending. Without this count, two
  // runs cut short at the same place would still compare equal.
  EXPECT_EQ(a.state_lines().size(), 46u);
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(a.err, b.err);
}

// Compares the whole event text, so a longer event that merely starts with the wanted words
// doesn't count.
bool has_event(const Json& line, const std::string& wanted) {
  for (const std::string event : line["events"]) {
    if (event == wanted) return true;
  }
  return false;
}

TEST(ScriptedBoard, PauseResumeAndThePowerUpsAnswerAScript) {
  const std::string script =
      "release Pause\nstate\nrelease Resume\nrelease Add_time\nrelease Time_freeze\n"
      "frames 1\nstate\n";
  const auto result = test_support::run_program("memory-run", kBoard, script);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = states(result);
  ASSERT_EQ(lines.size(), 2u);

  const Json& paused = lines[0];
  EXPECT_TRUE(paused["paused"]);
  // Names differ by case: pause is the panel, which shows now, and Pause is the button, which
  // hides meanwhile.
  EXPECT_TRUE(paused["elements"]["pause"]["visible"]);
  EXPECT_FALSE(paused["elements"]["Pause"]["visible"]);
  EXPECT_EQ(paused["elements"]["pause/Score_pause"]["text"], "[center]SCORE: 0 [/center]");
  EXPECT_TRUE(paused["elements"]["Add_time"]["disabled"]);
  EXPECT_TRUE(has_event(paused, "anim GUI_Anim dropdown"));

  const Json& running = lines[1];
  EXPECT_FALSE(running["paused"]);
  EXPECT_TRUE(has_event(running, "anim GUI_Anim pullup"));
  // The key is left out for an enabled element, so its absence is tested rather than a false
  // value.
  EXPECT_FALSE(running["elements"]["Add_time"].contains("disabled"));
  EXPECT_FALSE(running["elements"]["Add_time"]["visible"]);
  EXPECT_FALSE(running["elements"]["Time_freeze"]["visible"]);
  EXPECT_TRUE(running["elements"]["Eye_spy"]["visible"]);
  // Add_time puts 5 seconds on the full 30, and a single frame is too short to take one off.
  EXPECT_EQ(running["level"]["countdown_seconds_left"], 35);
  EXPECT_EQ(running["elements"]["count_down"]["text"], "[center] TIME: 35[/center]");
  // Time_freeze holds the countdown timer while its own 5 second timer runs, already one frame
  // down.
  EXPECT_TRUE(running["elements"]["countdown_timer"]["held"]);
  const Json& freeze = running["elements"]["Freeze"];
  EXPECT_TRUE(freeze["running"]);
  EXPECT_FALSE(freeze["held"]);
  EXPECT_EQ(freeze["wait_time"], 5.0);
  EXPECT_LT(freeze["time_left"].get<double>(), 5.0);
}

TEST(ScriptedBoard, ChangeSceneReturnsAtOnceAndReportsTheEnd) {
  // The 1.3 seconds are the default 0.5 delay plus two fades of 0.4. The later calls give a delay
  // of 0, so one second covers both fades.
  const std::string script =
      "change_scene Game_world/scripts/main\nstate\nwait 1.3\nstate\n"
      "change_scene Game_world/scenes/Nowhere 0\nchange_scene Game_world/scripts/main 0\n"
      "wait 1\nstate\n";
  const auto result = test_support::run_program("memory-run", kBoard, script);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = states(result);
  ASSERT_EQ(lines.size(), 3u);
  // Only the opening of the first board is listed: the call returned before any fade began.
  EXPECT_EQ(lines[0]["events"], Json::array({"screen Game_world/scripts/main"}));
  EXPECT_EQ(lines[1]["events"],
            Json::array({"anim TransitionAnim fade", "anim TransitionAnim fade backwards",
                         "screen Game_world/scripts/main", "signal scene_changed"}));
  // A path with no screen: the board stays, the fade comes back, the end is reported;
  // the call made meanwhile is refused.
  EXPECT_EQ(lines[2]["events"],
            Json::array({"anim TransitionAnim fade", "anim TransitionAnim fade backwards",
                         "signal scene_changed"}));
  EXPECT_NE(result.err.find("no screen at 'Game_world/scenes/Nowhere'"), std::string::npos);
  EXPECT_NE(result.err.find("ignored"), std::string::npos);
}

// A change from under either panel leaves the pause behind: the menu takes mode and Play,
// the next board's countdown ticks.
TEST(ScriptedBoard, ChangeSceneFromAPausedBoardReachesAScreenThatRuns) {
  const std::filesystem::path data = test_support::fresh_temp_dir("memory-run-scripted-change");
  std::vector<std::string> args = {"--data-dir", data.string()};
  args.insert(args.end(), kBoard.begin(), kBoard.end());
  // The 21 seconds let the medium board run out, so the second change starts from its game-over
  // panel.
  const std::string script =
      "release Pause\nchange_scene Game_world/scenes/MainMenu 0\nwait 1\nstate\n"
      "release mode\nrelease Play\nstate\n"
      "wait 21\nchange_scene Game_world/scripts/main 0\nwait 1\nstate\nwait 1\nstate\n";
  const auto result = test_support::run_program("memory-run", args, script);
  // Removed before the assertions, since a failing ASSERT leaves the test at once and would skip
  // the cleanup.
  std::filesystem::remove_all(data);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = states(result);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["screen"], "Game_world/scenes/MainMenu");
  ASSERT_FALSE(lines[0]["paused"]) << "the menu would not answer";
  ASSERT_TRUE(lines[1].contains("level")) << "Play did not open a level";
  EXPECT_EQ(lines[1]["level"]["config"], "medium_forest");
  EXPECT_FALSE(lines[1]["paused"]);
  // From under the medium board's game-over panel.
  EXPECT_TRUE(has_event(lines[2], "anim GUI_Anim gameover"));
  EXPECT_EQ(lines[2]["screen"], "Game_world/scripts/main");
  EXPECT_FALSE(lines[2]["paused"]);
  EXPECT_EQ(lines[2]["level"]["countdown_seconds_left"], 30);
  // The switch comes 0.4 seconds into the first wait, so the new board had run about 0.6 seconds
  // at the third state and 1.6 at this one.
  EXPECT_EQ(lines[3]["level"]["countdown_seconds_left"], 29);
}

// The hidden game-over title lies over the board; a release aimed at its corner would
// turn the card below.
TEST(ScriptedBoard, AReleaseOnALabelAimsAtItsMiddle) {
  const auto result =
      test_support::run_program("memory-run", kBoard, "release GameOver/Title\nframes 30\nstate\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const Json state = states(result).at(0);
  // Checks the level's own list as well as every card's face, after 30 frames in which a card hit
  // by mistake could have turned.
  EXPECT_EQ(state["level"]["open_cards"], Json::array());
  for (const Json& card : state["cards"]) EXPECT_FALSE(card["face_up"]) << card["index"];
}

}  // namespace
