/*
 * Checks a timer's countdown and the one-off waits built on it, in whole microseconds. Timers
 * standing alone are moved by a local stepping loop, which splits time at each due moment. The
 * others are added to a screen opened in a harness and moved by long frames, so that several
 * timeouts can fall within one frame and finished waits are swept from the screen. Handlers count
 * into local variables, which the tests compare after each stretch of time.
 */
#include "platform/core/timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/screen.h"
#include "support/platform_harness.h"

namespace platform {
namespace {

using test_support::PlatformHarness;

// A current screen under the real clock loop, so timeouts fire as the game sees them.
Screen& open_screen(PlatformHarness& h) {
  h.open("test", [](Platform& p) { return std::make_unique<Screen>("test", p); });
  // The result of current() is used unchecked, so opening must already have made the screen
  // current by the time open() returns.
  return *h.screens().current();
}

// Moves a lone timer as the clock loop does: never past its due time, firing at it.
void run(Timer& timer, Micros dt) {
  for (;;) {
    // A timer that is not counting is due at kNever, so the step takes all of dt and the loop
    // ends. Otherwise it stops at the due time: 250 with a repeating wait of 100 goes as 100, 100,
    // 50.
    const Micros step = std::min(dt, timer.due_in());
    timer.advance(step);
    dt -= step;
    // Tested before dt, so a timeout falling exactly at the end of the stretch still fires.
    if (timer.due_in() == 0) {
      timer.fire();
    } else if (dt == 0) {
      return;
    }
  }
}

std::vector<Micros> fixed_step_frames(int count) {
  std::vector<Micros> frames;
  frames.reserve(static_cast<std::size_t>(count));
  // Each length is the difference of two absolute starts, so rounding in one frame is made up in a
  // later one and the lengths add up to exactly the last start minus the first.
  for (int i = 0; i < count; ++i)
    frames.push_back(frame_start_micros(i + 1) - frame_start_micros(i));
  return frames;
}

TEST(Timer, StartRestartsFromTheFullWaitEvenWhenRunning) {
  Timer timer("t", 100, TimerMode::OneShot);
  timer.start();
  run(timer, 60);
  EXPECT_EQ(timer.time_left(), 40);
  timer.start();
  EXPECT_TRUE(timer.running());
  EXPECT_EQ(timer.time_left(), 100);
}

TEST(Timer, HeldTimerKeepsItsRemainderAndReleaseGoesOnFromThere) {
  Timer timer("t", 100, TimerMode::OneShot);
  int timeouts = 0;
  timer.timeout.connect([&] { ++timeouts; });
  timer.start();
  run(timer, 30);
  timer.hold();
  EXPECT_EQ(timer.due_in(), kNever);
  // The loop still moves every processing element; a held one must not count.
  timer.advance(500);
  timer.fire();
  EXPECT_EQ(timer.time_left(), 70);
  timer.release();
  // One microsecond short of the 70 left, so the next step shows the timeout comes neither early
  // nor late.
  run(timer, 69);
  EXPECT_EQ(timeouts, 0);
  run(timer, 1);
  EXPECT_EQ(timeouts, 1);
  EXPECT_FALSE(timer.running());
}

TEST(Timer, StoppedWhileHeldStaysStoppedAfterRelease) {
  Timer timer("t", 100, TimerMode::Repeat);
  int timeouts = 0;
  timer.timeout.connect([&] { ++timeouts; });
  timer.start();
  timer.hold();
  timer.stop();
  timer.release();
  EXPECT_FALSE(timer.running());
  EXPECT_EQ(timer.due_in(), kNever);
  run(timer, 1000);
  EXPECT_EQ(timeouts, 0);
}

// However a second is cut into frames, a 1/15 s repeating timer fires 15 times in it
// and is left with the same remainder.
TEST(Timer, RepeatingFiresOncePerWaitWhateverTheFrames) {
  const Micros wait = seconds_to_micros(1.0 / 15);
  // Each split must add up to the same second, or the remainders could not agree: 250,000 + 1 +
  // 333,332 + 416,667 = 1,000,000.
  const std::vector<std::vector<Micros>> frame_splits = {
      {kMicrosPerSecond},
      {250'000, 1, 333'332, 416'667},
      fixed_step_frames(kFrameHz),
  };
  for (const std::vector<Micros>& frames : frame_splits) {
    PlatformHarness h;
    Screen& screen = open_screen(h);
    auto& timer = screen.add<Timer>("Tick", wait, TimerMode::Repeat);
    int timeouts = 0;
    timer.timeout.connect([&] { ++timeouts; });
    timer.start();
    for (const Micros dt : frames) h.long_frame(dt);
    SCOPED_TRACE(frames.size());
    EXPECT_EQ(timeouts, 15);
    // The 15 waits do not fill the second exactly. With a wait of 66,666 they take 999,990, so the
    // sixteenth has run for 10 and has 66,656 left.
    EXPECT_EQ(timer.time_left(), wait - (kMicrosPerSecond - 15 * wait));
  }
}

TEST(Timer, ZeroWaitCountsAsOneMicrosecondInsteadOfFiringForever) {
  PlatformHarness h;
  Screen& screen = open_screen(h);
  auto& timer = screen.add<Timer>("Fast", 0, TimerMode::Repeat);
  int timeouts = 0;
  timer.timeout.connect([&] { ++timeouts; });
  timer.start();
  h.long_frame(100);
  EXPECT_EQ(timeouts, 100);
}

TEST(Timer, OneShotStopsBeforeItsHandlerRunsSoTheHandlerMayRestartIt) {
  PlatformHarness h;
  Screen& screen = open_screen(h);
  auto& timer = screen.add<Timer>("Once", 300, TimerMode::OneShot);
  std::vector<bool> running_in_handler;
  timer.timeout.connect([&] {
    running_in_handler.push_back(timer.running());
    // Restarts only the first time: timeouts come at 300 and 600, and the last 400 of the frame
    // pass with the timer stopped.
    if (running_in_handler.size() < 2) timer.start();
  });
  timer.start();
  h.long_frame(1000);
  EXPECT_EQ(running_in_handler, (std::vector<bool>{false, false}));
  EXPECT_FALSE(timer.running());
}

TEST(Timer, DescribesItsTimesInSeconds) {
  Timer timer("t", 1'500'000, TimerMode::OneShot);
  timer.start();
  run(timer, 500'000);
  timer.hold();
  Json out;
  timer.describe(out);
  EXPECT_EQ(out["kind"], "timer");
  EXPECT_EQ(out["running"], true);
  // Held and running are told apart: a held timer still counts as running, though its time stands
  // still.
  EXPECT_EQ(out["held"], true);
  EXPECT_DOUBLE_EQ(out["wait_time"].get<double>(), 1.5);
  EXPECT_DOUBLE_EQ(out["time_left"].get<double>(), 1.0);
}

TEST(WaitThen, CallsOnceAfterTheDelayThenRemovesItself) {
  PlatformHarness h;
  Screen& screen = open_screen(h);
  int first = 0;
  int second = 0;
  wait_then(screen, 500, [&] { ++first; });
  wait_then(screen, 800, [&] { ++second; });
  ASSERT_NE(screen.child("wait:1"), nullptr);
  ASSERT_NE(screen.child("wait:2"), nullptr);
  h.long_frame(499);
  EXPECT_EQ(first, 0);
  h.long_frame(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(screen.child("wait:1"), nullptr);
  // Runs well past 800, where the second wait ends, and would also show the first firing again.
  h.long_frame(1000);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(screen.children().empty());
}

TEST(WaitThen, AWaitStartedFromADoneHandlerGetsANameOfItsOwn) {
  PlatformHarness h;
  Screen& screen = open_screen(h);
  int chained = 0;
  wait_then(screen, 100, [&] {
    EXPECT_NE(screen.child("wait:1"), nullptr);  // still there until the sweep
    wait_then(screen, 100, [&] { ++chained; });
  });
  // The first wait ends at 100, inside this frame. The frame after it is a full delay long, so the
  // chained wait is done by 250 whether or not it was given the 50 left over here.
  h.long_frame(150);
  EXPECT_NE(screen.child("wait:2"), nullptr);
  h.long_frame(100);
  EXPECT_EQ(chained, 1);
}

TEST(WaitThen, StandsStillUnderTheScreenPause) {
  PlatformHarness h;
  Screen& screen = open_screen(h);
  bool done = false;
  wait_then(screen, 100, [&] { done = true; });
  h.screens().set_paused(true);
  h.long_frame(1000);
  EXPECT_FALSE(done);
  h.screens().set_paused(false);
  // Exactly the whole delay, since none of the 1000 spent paused was counted.
  h.long_frame(100);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace platform
