// The windowed loop on a fake window whose wall clock moves only when the loop works,
// waits or presents: the same steps as headless, stalls dropped, input at its own step,
// pacing that does not trust a vsync which waits for nothing.
#include "platform/app/window_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/headless_loop.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/core/animator.h"
#include "platform/core/button.h"
#include "platform/core/platform.h"
#include "platform/core/timer.h"
#include "support/captured_diagnostics.h"

namespace platform {
namespace {

constexpr Micros kMs = 1000;
constexpr Vec2 kGo{600, 340};  // the centre of the Go button

// A button that starts a 0.4 s animation, a ticking timer and a one-shot one.
class ClockScreen : public Screen {
 public:
  explicit ClockScreen(Platform& platform) : Screen("test/Clock", platform) {
    auto& go = add<Button>("Go", Vec2{200, 80});
    go.position = {500, 300};
    auto& anim = add<Animator>("Anim");
    anim.add_animation(
        "spin",
        {400 * kMs, {{"Go", Property::ScaleX, Interpolation::Linear, {{0, 1}, {400 * kMs, 2}}}}});
    go.released.connect([&anim] { anim.play("spin"); });
    add<Timer>("Tick", kMicrosPerSecond / 4, TimerMode::Repeat);
    add<Timer>("Once", 700 * kMs, TimerMode::OneShot);
  }
  void start() override {
    find_as<Timer>("Tick")->start();
    find_as<Timer>("Once")->start();
  }
};

// Real time passes a little at every call, as it does for a real loop.
class FakeWindow : public LoopWindow {
 public:
  struct Timed {
    Micros at;
    InputEvent event;
  };
  mutable Micros clock = 0;
  bool claims_vsync = false;
  std::deque<Timed> input;  // in time order
  int waits = 0;

  void poll(std::vector<InputEvent>& out) override {
    tick();
    while (!input.empty() && input.front().at <= clock) {
      out.push_back(input.front().event);
      input.pop_front();
    }
  }
  void wait_for_event(Micros timeout) override {
    ++waits;
    Micros until = timeout > kNever - clock ? kNever : clock + timeout;
    if (!input.empty()) until = std::min(until, std::max(clock, input.front().at));
    clock = until;
  }
  Micros now() const override { return tick(); }
  bool vsync() const override { return claims_vsync; }

 private:
  Micros tick() const { return clock += 5; }
};

// Presenting takes `cost`; at `stall_at` one present hangs for `stall`.
class TimedBackend : public HeadlessBackend {
 public:
  explicit TimedBackend(FakeWindow& window) : window_(window) {}
  Micros cost = 0;
  Micros stall_at = kNever;
  Micros stall = 0;
  int presents = 0;

  void present(const DrawList&) override {
    ++presents;
    window_.clock += cost;
    if (window_.clock >= stall_at) {
      window_.clock += stall;
      stall_at = kNever;
    }
  }

 private:
  FakeWindow& window_;
};

class ListedLines : public ScriptLines {
 public:
  explicit ListedLines(const std::string& script) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
  }
  std::optional<std::string> pop() override {
    if (lines_.empty()) return std::nullopt;
    std::string line = lines_.front();
    lines_.pop_front();
    return line;
  }
  bool finished() const override { return lines_.empty(); }

 private:
  std::deque<std::string> lines_;
};

struct Stage {
  FakeWindow window;
  TimedBackend backend{window};
  LinesInMemory out;
  Platform platform{backend, UserFiles("/nonexistent"), Random(1), out};
  WindowLoop loop{platform, window};

  Stage() {
    platform.screens().register_screen(
        "test/Clock", [](Platform& p) { return std::make_unique<ClockScreen>(p); });
    platform.screens().open("test/Clock");
  }
  int run_script(const std::string& script) {
    ScriptRunner runner(platform, loop, {});
    ListedLines lines(script);
    return loop.run(&runner, &lines);
  }
  void at(Micros when, InputEvent::Kind kind, Vec2 pos = {}) {
    window.input.push_back({when, InputEvent{kind, pos}});
  }
  Animator& anim() { return *platform.screens().current()->find_as<Animator>("Anim"); }
};

const std::string kScript =
    "state\nframes 10\nstate\nrelease Go\nframes 7\nstate\nframes 40\nstate\n"
    "click 600 340\nframes 100\nstate\nframes 1\nstate\nquit\n";

std::string headless_output(const std::string& script) {
  HeadlessBackend backend;
  LinesInMemory out;
  Platform platform(backend, UserFiles("/nonexistent"), Random(1), out);
  platform.screens().register_screen("test/Clock",
                                     [](Platform& p) { return std::make_unique<ClockScreen>(p); });
  platform.screens().open("test/Clock");
  HeadlessLoop loop(platform);
  ScriptRunner runner(platform, loop, {});
  // The script through a pipe, as the program reads its standard input.
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  EXPECT_EQ(write(ends[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
  close(ends[1]);
  ScriptReader in(ends[0]);
  EXPECT_EQ(loop.run_script(in, runner), 0);
  close(ends[0]);
  return out.text();
}

struct DisplayCase {
  const char* name;
  bool claims_vsync;
  Micros present_cost;
  Micros stall;  // one present, 0.3 s in, hangs this long
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class WindowLoopDisplays : public testing::TestWithParam<DisplayCase> {};

TEST_P(WindowLoopDisplays, RunsTheSameStepsAsHeadless) {
  const DisplayCase& c = GetParam();
  Stage stage;
  stage.window.claims_vsync = c.claims_vsync;
  stage.backend.cost = c.present_cost;
  stage.backend.stall_at = 300 * kMs;
  stage.backend.stall = c.stall;
  test_support::CapturedDiagnostics diagnostics;
  EXPECT_EQ(stage.run_script(kScript), 0);
  diagnostics.take();
  EXPECT_EQ(stage.out.text(), headless_output(kScript));
  EXPECT_EQ(stage.platform.steps(), 158);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowLoopDisplays,
    testing::Values(DisplayCase{"vsync_60hz", true, 16'667, 0},
                    DisplayCase{"no_vsync_fast_present", false, 2 * kMs, 0},
                    DisplayCase{"vsync_that_waits_for_nothing", true, 0, 0},
                    DisplayCase{"slow_present", false, 40 * kMs, 0},
                    DisplayCase{"stalled_for_five_seconds", false, 2 * kMs, 5 * kMicrosPerSecond}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

TEST(WindowLoop, AStallPlaysBackOnlyAFewSteps) {
  Stage stage;
  stage.backend.cost = 16 * kMs;
  stage.backend.stall_at = kMicrosPerSecond;
  stage.backend.stall = 5 * kMicrosPerSecond;
  stage.at(7 * kMicrosPerSecond, InputEvent::Kind::Quit);
  EXPECT_EQ(stage.loop.run(nullptr, nullptr), 0);
  // 7 s of wall time less the 5 s stall, give or take the few steps played back.
  EXPECT_GE(stage.platform.now(), 2 * kMicrosPerSecond - 20 * kMs);
  EXPECT_LE(stage.platform.now(), 2 * kMicrosPerSecond + 100 * kMs);
}

TEST(WindowLoop, TheFirstReleaseAfterAnIdleMomentStartsTheAnimationAtItsOwnStep) {
  Stage stage;
  stage.window.claims_vsync = true;
  stage.backend.cost = 16'667;
  stage.at(2'500 * kMs, InputEvent::Kind::PointerPress, kGo);
  stage.at(2'500 * kMs, InputEvent::Kind::PointerRelease, kGo);
  stage.at(2'600 * kMs, InputEvent::Kind::Quit);
  EXPECT_EQ(stage.loop.run(nullptr, nullptr), 0);
  EXPECT_GT(stage.window.waits, 0) << "the loop slept while nothing moved";
  // 0.1 s after the release: a quarter of the way through, not played out at once.
  ASSERT_EQ(stage.anim().playing(), "spin");
  const double scale = stage.platform.screens().current()->find("Go")->scale.x;
  EXPECT_GT(scale, 1.15);
  EXPECT_LT(scale, 1.35);
}

// On a still screen nothing is due: the loop sleeps until the next event, however far off,
// and the time it slept is no game time to run through when it wakes.
TEST(WindowLoop, WithNothingDueItSleepsUntilAnEventAndSkipsTheTimeSlept) {
  Stage stage;
  stage.platform.screens().register_screen("test/Still", [](Platform& p) {
    auto screen = std::make_unique<Screen>("test/Still", p);
    screen->add<Button>("Go", Vec2{200, 80});
    return screen;
  });
  stage.platform.screens().open("test/Still");
  stage.at(3600 * kMicrosPerSecond, InputEvent::Kind::Quit);
  EXPECT_EQ(stage.loop.run(nullptr, nullptr), 0);
  EXPECT_LE(stage.window.waits, 3);
  EXPECT_LT(stage.platform.steps(), 10);
}

TEST(WindowLoop, PacesItselfAt60HzWhenVsyncWaitsForNothing) {
  Stage stage;
  stage.window.claims_vsync = true;
  test_support::CapturedDiagnostics diagnostics;
  EXPECT_EQ(stage.run_script("frames 120\nquit\n"), 0);
  EXPECT_NE(diagnostics.take().find("does not wait"), std::string::npos);
  EXPECT_NEAR(stage.backend.presents, 120, 12);
  EXPECT_NEAR(static_cast<double>(stage.window.clock), 2.0 * kMicrosPerSecond, 50.0 * kMs);
}

TEST(WindowLoop, RecordsEventsOnlyForAScript) {
  Stage played;
  played.at(100 * kMs, InputEvent::Kind::PointerPress, kGo);
  played.at(100 * kMs, InputEvent::Kind::PointerRelease, kGo);
  played.at(200 * kMs, InputEvent::Kind::Quit);
  EXPECT_EQ(played.loop.run(nullptr, nullptr), 0);
  EXPECT_EQ(played.anim().playing(), "spin");
  EXPECT_TRUE(played.platform.events().pending().empty());

  Stage scripted;
  EXPECT_EQ(scripted.run_script("release Go\nframes 1\nquit\n"), 0);
  EXPECT_EQ(scripted.platform.events().pending(),
            std::vector<std::string>({"screen test/Clock", "anim Anim spin"}));
}

}  // namespace
}  // namespace platform
