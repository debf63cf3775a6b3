// Scripted play end to end, through the real program shell and the test bed's screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/json.h"
#include "support/process.h"

namespace {

using platform::Json;
using test_support::run_program;

// Runs the memory-run-testbed program on a command line and a script text, then judges it from
// outside by exit status, output, error text and the JSON state lines it prints. A state line
// carries the game's time, focus, elements and the events since the line before, so where a script
// puts `state` decides what a test can see. Each run is a fresh program, while inside one script
// the screen, focus and pad carry over from command to command. With these arguments the script is
// the text handed to run_program.
const std::vector<std::string> kHeadless = {"--headless", "--script", "-"};

// Gives a null value when the run printed no state line, so callers assert the exit status first.
// With several `state` commands it is the latest one that counts.
Json last_state(const test_support::ProcessResult& result) {
  const auto lines = result.state_lines();
  if (lines.empty()) return Json();
  return Json::parse(lines.back());
}

TEST(ScriptedPlay, StateLineDescribesTheScreenAndItsEvents) {
  // The comment and the blank line must be passed over, not refused. `release Hello` names the
  // element directly and moves no focus, which is why the focus is still null below.
  const auto result = run_program("memory-run-testbed", kHeadless,
                                  "# a comment\n\nrelease Hello\nwait 1\nstate\nquit\nstate\n");
  ASSERT_EQ(result.status, 0) << result.err;
  // Two `state` commands are in the script, but the second follows `quit`. One line also means
  // last_state reads the picture taken before quitting.
  ASSERT_EQ(result.state_lines().size(), 1u) << "nothing runs after quit";
  const Json state = last_state(result);
  EXPECT_EQ(state["screen"], "test/Counter");
  EXPECT_DOUBLE_EQ(state["time"].get<double>(), 1.0);
  EXPECT_EQ(state["viewport"], Json::array({1280, 720}));
  EXPECT_EQ(state["paused"], false);
  EXPECT_TRUE(state["focus"].is_null()) << "no key yet: no highlight";
  EXPECT_EQ(state["test"]["count"], 1);
  EXPECT_EQ(state["test"]["ticks"], 1);
  const Json& hello = state["elements"]["Hello"];
  EXPECT_EQ(hello["kind"], "button");
  // Read as x, y, width and height: 520 + 240 / 2 = 640, the middle of the 1280 wide view. The
  // next test's click at 600, 340 relies on this place, since it lies within 520 to 760 and 300 to
  // 390.
  EXPECT_EQ(hello["rect"], Json::array({520, 300, 240, 90}));
  EXPECT_EQ(state["elements"]["Count"]["text"], "[center]count 1[/center]");
  EXPECT_EQ(state["elements"]["Tick"]["running"], true);
  // Both events land in one line because no earlier `state` has taken the first of them.
  EXPECT_EQ(state["events"], Json::array({"screen test/Counter", "anim Anim pulse"}));
}

// Three state lines split one run: the first takes the opening screen event, the second the pulse
// that the click set off, the third the screen event from releasing Other. An event reported
// twice, or lost between lines, would break one of the exact lists.
TEST(ScriptedPlay, EventsAreThoseSinceThePreviousStateLine) {
  const auto result = run_program("memory-run-testbed", kHeadless,
                                  "state\nclick 600 340\nframes 3\nstate\nrelease Other\nstate\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = result.state_lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Json::parse(lines[0])["events"], Json::array({"screen test/Counter"}));
  EXPECT_EQ(Json::parse(lines[1])["events"], Json::array({"anim Anim pulse"}));
  // Three frames at 60 a second make 0.05 s. The tolerance is there because 1/60 has no exact
  // binary form.
  EXPECT_NEAR(Json::parse(lines[1])["time"].get<double>(), 3.0 / 60, 1e-6);
  EXPECT_EQ(Json::parse(lines[2])["events"], Json::array({"screen test/Counter"}));
  // Releasing Other brings in a fresh Counter screen, so the count from the earlier click is gone.
  EXPECT_EQ(Json::parse(lines[2])["test"]["count"], 0);
}

TEST(ScriptedPlay, ScriptErrorsNameTheLineAndExitWithStatusTwo) {
  struct Case {
    std::string script;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"state\njump 3\n", "script:2: unknown command 'jump'"},
      {"wait soon\n", "script:1: wait needs a number"},
      {"wait -1\n", "script:1: wait needs a number"},
      {"frames 2.5\n", "script:1: frames needs a whole number"},
      {"wait 1e308\n", "script:1: wait needs a number of seconds from 0 to 86400"},
      {"frames 90\nframes 99999999999\n", "script:2: frames needs a whole number from 0 to"},
      {"release\n", "script:1: release needs one argument"},
      {"release Nothing/Here\n", "script:1: no element at 'Nothing/Here'"},
      {"click 3\n", "script:1: click needs 2 arguments"},
      {"state now\n", "script:1: state takes no argument"},
      {"key\n", "script:1: key needs one argument"},
      {"key Enter\n", "script:1: key needs Escape, F11, Left, Right, Up, Down, Return or space"},
      {"key Left Right\n", "script:1: key needs one argument"},
      {"pad\n", "script:1: pad needs one argument"},
      {"pad select\n", "script:1: pad needs a, b, start, up, down, left, right, connect or"},
      {"pad a\n", "script:1: pad a: no scripted controller is connected (pad connect first)"},
      {"pad connect\npad connect\n", "script:2: pad connect: the scripted controller is already"},
      {"pad connect\npad disconnect\npad disconnect\n",
       "script:3: pad disconnect: no scripted controller is connected"},
      {"screenshot /nonexistent-dir/x.png\n", "script:1: cannot write screenshot"},
      {"change_scene\n", "script:1: change_scene needs a screen path"},
      {"change_scene a 1 2\n", "script:1: change_scene needs a screen path"},
      {"change_scene a -1\n", "script:1: change_scene needs a delay in seconds"},
      {"change_scene a soon\n", "script:1: change_scene needs a delay in seconds"},
      {"change_scene a 1e9\n", "script:1: change_scene needs a delay in seconds"},
      // The test bed offers no scene transition; the game does.
      {"change_scene test/Counter 0\n",
       "script:1: change_scene: this program has no scene transition"},
  };
  for (const Case& c : cases) {
    const auto result = run_program("memory-run-testbed", kHeadless, c.script);
    // EXPECT rather than ASSERT lets the remaining scripts run after a mismatch, and the script
    // text tells which row failed.
    EXPECT_EQ(result.status, 2) << c.script;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.script << " gave: " << result.err;
  }
}

TEST(ScriptedPlay, KeysMoveTheFocusAndReleaseWhatItHolds) {
  // Right enters at the left edge and reaches Hello before Other, which sits high up;
  // the fullscreen keys do nothing without a window, and Escape is not this screen's.
  const auto result = run_program("memory-run-testbed", kHeadless,
                                  "key Right\nkey Return\nkey F11\nkey alt+Return\nkey Escape\n"
                                  "state\nkey Up\nkey space\nstate\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = result.state_lines();
  ASSERT_EQ(lines.size(), 2u);
  const Json first = Json::parse(lines[0]);
  // Return released Hello once. Had alt+Return been taken for a plain Return, the focused button
  // would have been released again and the count would be 2.
  EXPECT_EQ(first["test"]["count"], 1);
  EXPECT_EQ(first["focus"], "Hello");
  EXPECT_EQ(first["events"], Json::array({"screen test/Counter", "anim Anim pulse"}));
  const Json second = Json::parse(lines[1]);
  EXPECT_EQ(second["events"], Json::array({"screen test/Counter"}))
      << "Up went on to Other, and space released it";
  EXPECT_TRUE(second["focus"].is_null()) << "the fresh screen shows no highlight until a key";
}

// Going through the same moves gives the same event lists as the keyboard test. The pad must be
// connected before its first button, and disconnecting it before the last `state` must leave the
// run going.
TEST(ScriptedPlay, APadMovesTheFocusAndPressesWhatItHoldsAsTheKeysDo) {
  // The same moves as the keys above, on a pad: Start is Escape and not this screen's.
  const auto result = run_program(
      "memory-run-testbed", kHeadless,
      "pad connect\npad right\npad a\npad start\nstate\npad up\npad a\npad disconnect\nstate\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = result.state_lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Json::parse(lines[0])["events"],
            Json::array({"screen test/Counter", "anim Anim pulse"}));
  EXPECT_EQ(Json::parse(lines[1])["events"], Json::array({"screen test/Counter"}));
}

TEST(ScriptedPlay, BadCommandLinesExitWithStatusTwoAndDoNothingElse) {
  // Covers unknown options, missing values, malformed numbers and sizes, and well-formed values
  // that are still refused, such as 100x100 or a screen the test bed does not have.
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},
      {"--seed"},
      {"--seed", "-4"},
      {"--seed", "x1"},
      {"--size", "800"},
      {"--size", "100x100"},
      {"--size", "800x600x2"},
      {"--headless", "--screen", "Game_world/Nothing"},
      {"--script", "/nonexistent/script"}};
  for (const auto& args : cases) {
    const auto result = run_program("memory-run-testbed", args, "");
    EXPECT_EQ(result.status, 2) << args[0];
    EXPECT_TRUE(result.out.empty());
    // One newline means one line of complaint, so a usage text or a second message after it would
    // fail here.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST(ScriptedPlay, SizeSetsTheHeadlessView) {
  // kHeadless is shared and const, so the extra option goes into a copy. Without it the view is
  // 1280 by 720, as the first test shows.
  std::vector<std::string> args = kHeadless;
  args.insert(args.end(), {"--size", "800x600"});
  const auto result = run_program("memory-run-testbed", args, "state\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(last_state(result)["viewport"], Json::array({800, 600}));
}

// Both answers belong on standard output with status 0, unlike the refused command lines above.
// The space after the program name in the version check leaves the version itself open.
TEST(ScriptedPlay, HelpAndVersionAnswer) {
  const auto help = run_program("memory-run-testbed", {"--help"}, "");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
  const auto version = run_program("memory-run-testbed", {"--version"}, "");
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find("memory-run-testbed "), std::string::npos);
}

TEST(ScriptedPlay, ScreenshotWritesAPngHeadless) {
  const std::string file = testing::TempDir() + "/memory-run-shot.png";
  const auto result = run_program("memory-run-testbed", kHeadless, "screenshot " + file + "\n");
  ASSERT_EQ(result.status, 0) << result.err;
  std::FILE* png = std::fopen(file.c_str(), "rb");
  // Stops here if the file is absent, since reading from a null stream is undefined.
  ASSERT_NE(png, nullptr);
  unsigned char magic[4] = {};
  EXPECT_EQ(std::fread(magic, 1, 4, png), 4u);
  std::fclose(png);
  // A PNG starts with the byte 0x89 followed by the letters PNG, so the letters begin at index 1.
  // The array starts as zeros, so a short read cannot match by chance.
  EXPECT_EQ(magic[1], 'P');
  EXPECT_EQ(magic[2], 'N');
  std::remove(file.c_str());
}

}  // namespace
