/*
 * Drives whole screens through the platform harness and checks in what order the screen manager
 * does its work. Each test opens a bare screen, adds the elements it needs and then feeds in
 * frames, pointer events or keys. A switch asked for in a handler is held until that handler has
 * returned; the old tree then goes, so references into it must not be used afterwards and the
 * tests ask for the current screen again. Pausing, the order of timeouts, the routing of pointer
 * and arrows, the camera and lookups in the tree are checked on the same kind of screen.
 */
#include "platform/core/screen_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/animator.h"
#include "platform/core/button.h"
#include "platform/core/camera.h"
#include "platform/core/panel.h"
#include "platform/core/timer.h"
#include "support/captured_diagnostics.h"
#include "support/platform_harness.h"

namespace {

using namespace platform;
using test_support::PlatformHarness;

constexpr Micros kSecond = kMicrosPerSecond;

// A screen whose parts the test adds after it is current.
class BareScreen : public Screen {
 public:
  BareScreen(std::string path, Platform& platform, std::function<void(BareScreen&)> on_start = {})
      : Screen(std::move(path), platform), on_start_(std::move(on_start)) {}
  void start() override {
    if (on_start_) on_start_(*this);
  }
  void frame(Micros) override {
    ++frames;
    if (on_frame) on_frame();
  }
  int frames = 0;
  // Empty until a test sets it, so frame() checks it before the call.
  std::function<void()> on_frame;

 private:
  std::function<void(BareScreen&)> on_start_;
};

// The factory holds its own copies of the path and the start function, so a reload can build the
// screen anew and run the same start on it.
auto bare(std::string path, std::function<void(BareScreen&)> on_start = {}) {
  return [path, on_start](Platform& p) { return std::make_unique<BareScreen>(path, p, on_start); };
}

Button& add_button(Element& parent, const std::string& name, Rect rect) {
  auto& button = parent.add<Button>(name, Vec2{rect.w, rect.h});
  button.position = {rect.x, rect.y};
  return button;
}

TEST(ScreenSwitch, TakesEffectAfterTheHandlerAndTheNextScreenSeesItsWrites) {
  PlatformHarness h;
  int shared = 0;
  // Starts at -1, so a screen B that never started is told apart from one that started before the
  // write and saw 0.
  int seen_at_start = -1;
  h.screens().register_screen("B", bare("B", [&](BareScreen&) { seen_at_start = shared; }));
  h.open("A", bare("A"));
  auto& button = add_button(*h.screens().current(), "Go", {0, 0, 100, 100});
  // The request is made before the write to shared: B must start only after the whole handler has
  // run, and so see 5 rather than 0.
  button.released.connect([&] {
    h.screens().switch_to("B");
    EXPECT_EQ(h.screens().current()->resource_path(), "A");
    shared = 5;
  });
  h.press_release({50, 50});
  EXPECT_EQ(h.screens().current()->resource_path(), "B");
  EXPECT_EQ(seen_at_start, 5);
  EXPECT_EQ(h.platform().events().take(), std::vector<std::string>({"screen A", "screen B"}));
}

TEST(ScreenSwitch, OldScreenHandlesNothingAfterTheRequest) {
  PlatformHarness h;
  int later_timeouts = 0;
  h.open("A", bare("A"));
  Screen& a = *h.screens().current();
  // Both timers fall due at the same instant, and the first one's handler asks for the reload. The
  // second belongs to the screen being left, so its handler must stay silent although its time has
  // come.
  auto& first = a.add<Timer>("First", kSecond / 2, TimerMode::OneShot);
  auto& second = a.add<Timer>("Second", kSecond / 2, TimerMode::OneShot);
  first.timeout.connect([&] { h.screens().reload(); });
  second.timeout.connect([&] { ++later_timeouts; });
  first.start();
  second.start();
  h.frames(30);
  EXPECT_EQ(later_timeouts, 0);
  EXPECT_NE(h.screens().current(), nullptr);
  // The reference a is no longer good here. The factory of A adds no timers, so finding none shows
  // that the screen was built again.
  EXPECT_EQ(h.screens().current()->find("First"), nullptr);  // a fresh screen
}

TEST(ScreenSwitch, UnknownPathIsReportedAndTheScreenStays) {
  PlatformHarness h;
  h.open("A", bare("A"));
  Screen* before = h.screens().current();
  test_support::CapturedDiagnostics diagnostics;
  EXPECT_FALSE(h.screens().open("Nowhere/At/All"));
  const std::string err = diagnostics.take();
  EXPECT_NE(err.find("Nowhere/At/All"), std::string::npos);
  EXPECT_EQ(h.screens().current(), before);
}

// Every handler the manager runs, run from inside the loop that walks the tree, may ask
// for a switch but may not have one applied: the loop would go on through freed elements.
struct ReentryCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  /// Makes `call` run from inside one kind of handler on screen A and drives to it.
  std::function<void(PlatformHarness&, const std::function<void()>& call)> trigger;
  /// The entry point the handler calls, after asking for screen B.
  std::function<void(ScreenManager&)> enter;
};

// GoogleTest finds this by its name and prints the case with it, instead of dumping the bytes of
// the struct.
void PrintTo(const ReentryCase& c, std::ostream* os) { *os << c.name; }

class ScreenReentry : public testing::TestWithParam<ReentryCase> {};

// Plays one case from a new harness to its end. It is a function of its own so that a build with
// assertions can run it as the statement of a death test and a build without them can call it
// directly.
void play_case(const ReentryCase& c, std::string& during) {
  PlatformHarness h;
  h.screens().register_screen("B", bare("B"));
  // Runs inside the handler: asks for B, calls back into the manager, then notes which screen is
  // current. A manager that applied the request in that nested call would already show B here.
  const auto call = [&] {
    h.screens().switch_to("B");
    c.enter(h.screens());
    during = h.screens().current()->resource_path();
  };
  c.trigger(h, call);
  EXPECT_EQ(h.screens().current()->resource_path(), "B") << "the request still counts";
}

TEST_P(ScreenReentry, AHandlerCannotApplyASwitchUnderTheRunningLoop) {
  std::string during;
#ifdef NDEBUG
  // Without assertions the nested call is refused with a message and the program goes on, so the
  // state during and after it can be checked.
  test_support::CapturedDiagnostics diagnostics;
  play_case(GetParam(), during);
  EXPECT_NE(diagnostics.take().find("called from a handler"), std::string::npos);
  EXPECT_EQ(during, "A") << "the old screen stays until its handler returns";
#else
  // With assertions the nested call ends the process. The death test runs it in a child, so
  // nothing written to during reaches this process and only the message can be checked.
  EXPECT_DEATH(play_case(GetParam(), during), "called from a handler");
#endif
}

void on_timeout(PlatformHarness& h, const std::function<void()>& call) {
  h.open("A", bare("A"));
  Screen& a = *h.screens().current();
  auto& first = a.add<Timer>("First", kSecond / 10, TimerMode::OneShot);
  // Due in the same cut: the clock walks on to it after the first handler returns.
  a.add<Timer>("Second", kSecond / 10, TimerMode::OneShot).start();
  first.timeout.connect(call);
  first.start();
  // Enough frames to carry the clock past the tenth of a second at which both timers are due.
  h.frames(7);
}

void on_animation_end(PlatformHarness& h, const std::function<void()>& call) {
  h.open("A", bare("A"));
  Screen& a = *h.screens().current();
  auto& animator = a.add<Animator>("Anim");
  animator.add_animation("blink", {kSecond / 10, {}});
  // A second animation of the same length, so the manager still has an element to step after the
  // first one's handler returns.
  a.add<Animator>("Other").add_animation("blink", {kSecond / 10, {}});
  a.find_as<Animator>("Other")->play("blink");
  // Holding call by reference is enough, since the animation ends within the frames run below.
  animator.finished.connect([&call](const std::string&) { call(); });
  animator.play("blink");
  h.frames(7);
}

void on_release(PlatformHarness& h, const std::function<void()>& call) {
  h.open("A", bare("A"));
  Screen& a = *h.screens().current();
  // Both buttons pass the release on, so the walk still has the lower one to visit after the upper
  // one's handler returns.
  add_button(a, "Below", {0, 0, 100, 100}).filter = InputFilter::Pass;
  auto& above = add_button(a, "Above", {0, 0, 100, 100});
  above.z = 1;
  above.filter = InputFilter::Pass;
  above.released.connect(call);
  h.press_release({50, 50});
}

void on_frame(PlatformHarness& h, const std::function<void()>& call) {
  h.open("A", bare("A"));
  static_cast<BareScreen*>(h.screens().current())->on_frame = call;
  h.frames(1);
}

void on_start(PlatformHarness& h, const std::function<void()>& call) {
  // The handler runs while the screen is still being opened, so A must already be current when its
  // start() is called.
  h.open("A", bare("A", [call](BareScreen&) { call(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ScreenReentry,
    testing::Values(
        ReentryCase{"timeout_then_pointer", on_timeout,
                    [](ScreenManager& s) {
                      s.pointer(PointerEvent::Phase::Press, {1, 1});
                    }},
        ReentryCase{"timeout_then_advance", on_timeout, [](ScreenManager& s) { s.advance(1); }},
        ReentryCase{"animation_end_then_open", on_animation_end,
                    [](ScreenManager& s) { s.open("B"); }},
        ReentryCase{"release_then_advance", on_release, [](ScreenManager& s) { s.advance(1); }},
        ReentryCase{"frame_then_pointer", on_frame,
                    [](ScreenManager& s) {
                      s.pointer(PointerEvent::Phase::Release, {1, 1});
                    }},
        ReentryCase{"start_then_open", on_start, [](ScreenManager& s) { s.open("B"); }}),
    [](const testing::TestParamInfo<ReentryCase>& info) { return std::string(info.param.name); });

TEST(ScreenPause, SparesOnlyElementsKeptWorkingAndSurvivesAReload) {
  PlatformHarness h;
  // The timers are started in the start function rather than by the test, so the reload further
  // down gets a running pair again.
  h.open("A", bare("A", [](BareScreen& s) {
           s.add<Timer>("Stops", kSecond, TimerMode::OneShot).start();
           auto& keeps = s.add<Timer>("Keeps", kSecond, TimerMode::OneShot);
           keeps.pause_mode = PauseMode::Always;
           keeps.start();
         }));
  h.screens().set_paused(true);
  h.frames(30);
  auto* screen = static_cast<BareScreen*>(h.screens().current());
  EXPECT_EQ(screen->find_as<Timer>("Stops")->time_left(), kSecond);
  EXPECT_LT(screen->find_as<Timer>("Keeps")->time_left(), kSecond);
  EXPECT_EQ(screen->frames, 0);  // no per-frame step while paused

  // The pause belongs to the manager and not to the screen, so the new screen comes up paused. The
  // pointer taken before the reload is stale from here until it is fetched again.
  h.screens().reload();
  h.frames(1);
  EXPECT_TRUE(h.screens().paused());
  h.frames(29);
  screen = static_cast<BareScreen*>(h.screens().current());
  EXPECT_EQ(screen->find_as<Timer>("Stops")->time_left(), kSecond);
  h.screens().set_paused(false);
  h.frames(1);
  // Exactly one: the 30 frames run while paused were not counted.
  EXPECT_EQ(screen->frames, 1);
}

TEST(ScreenClock, LongFrameFiresEveryTimeoutInDueOrder) {
  PlatformHarness h;
  h.open("A", bare("A"));
  Screen& a = *h.screens().current();
  std::vector<std::string> order;
  auto& repeating = a.add<Timer>("Repeating", 300'000, TimerMode::Repeat);
  auto& once = a.add<Timer>("Once", 500'000, TimerMode::OneShot);
  auto& started_late = a.add<Timer>("StartedLate", 250'000, TimerMode::OneShot);
  repeating.timeout.connect([&] {
    order.push_back("repeating");
    // Started from inside a timeout, this timer must count from the 0.3 s at which that handler
    // ran and not from the end of the frame, which puts it at 0.55 s. The size check keeps it to
    // one start; otherwise it would start again at 0.6 s, being stopped by then, and fire once
    // more at 0.85 s.
    if (!started_late.running() && order.size() == 1) started_late.start();  // at 0.3 s
  });
  once.timeout.connect([&] { order.push_back("once"); });
  started_late.timeout.connect([&] { order.push_back("late"); });
  repeating.start();
  once.start();
  // One single frame of a second, so the manager has to cut it at each due time instead of firing
  // timer by timer.
  h.long_frame(kSecond);
  // 0.3 repeating, 0.5 once, 0.55 late, 0.6 and 0.9 repeating.
  EXPECT_EQ(order,
            std::vector<std::string>({"repeating", "once", "late", "repeating", "repeating"}));
  // The last firing was at 0.9 s and the next is due at 1.2 s, which leaves 0.2 s after the
  // frame's end at 1 s.
  EXPECT_EQ(repeating.time_left(), 200'000);
}

TEST(ScreenInput, ReleaseCountsOnlyWhenPressAndReleaseAreBothInside) {
  PlatformHarness h;
  h.open("A", bare("A"));
  int releases = 0;
  add_button(*h.screens().current(), "B", {100, 100, 50, 50}).released.connect([&] { ++releases; });
  struct Case {
    Vec2 press, release;
    int expected;
  };
  // In turn: both inside though at different points, dragged off before the release, and dragged
  // on from outside.
  const std::vector<Case> cases = {
      {{120, 120}, {130, 130}, 1}, {{120, 120}, {10, 10}, 0}, {{10, 10}, {120, 120}, 0}};
  for (const Case& c : cases) {
    releases = 0;
    h.screens().pointer(PointerEvent::Phase::Press, c.press);
    EXPECT_EQ(releases, 0) << "a press alone reports nothing";
    h.screens().pointer(PointerEvent::Phase::Release, c.release);
    EXPECT_EQ(releases, c.expected);
  }
}

TEST(ScreenInput, TopmostTakesItAndHandledStopsAPassingOne) {
  PlatformHarness h;
  h.open("A", bare("A"));
  Screen& a = *h.screens().current();
  std::vector<std::string> got;
  auto& below = add_button(a, "Below", {0, 0, 100, 100});
  auto& above = add_button(a, "Above", {0, 0, 100, 100});
  above.z = 1;
  below.released.connect([&] { got.push_back("below"); });
  bool mark_handled = false;
  above.released.connect([&] {
    got.push_back("above");
    if (mark_handled) h.screens().mark_input_handled();
  });

  h.press_release({50, 50});
  EXPECT_EQ(got, std::vector<std::string>({"above"}));  // a stopping button hides the one below

  // Letting input pass makes both buttons report, the upper one first, as it lies higher in z.
  above.filter = InputFilter::Pass;
  got.clear();
  h.press_release({50, 50});
  EXPECT_EQ(got, std::vector<std::string>({"above", "below"}));

  // Marking the input handled inside the upper handler ends the walk there, although the filter
  // would still let it pass.
  mark_handled = true;
  got.clear();
  h.press_release({50, 50});
  EXPECT_EQ(got, std::vector<std::string>({"above"}));

  // A hidden button takes no part: the lower one gets the release, and the upper handler does not
  // run to mark it handled.
  above.set_visible(false);
  got.clear();
  h.press_release({50, 50});
  EXPECT_EQ(got, std::vector<std::string>({"below"}));
}

TEST(ScreenInput, PausedButtonsIgnoreInputUnlessKeptWorking) {
  PlatformHarness h;
  h.open("A", bare("A"));
  int stops = 0, keeps = 0;
  add_button(*h.screens().current(), "Stops", {0, 0, 50, 50}).released.connect([&] { ++stops; });
  auto& kept = add_button(*h.screens().current(), "Keeps", {100, 0, 50, 50});
  kept.pause_mode = PauseMode::Always;
  kept.released.connect([&] { ++keeps; });
  h.screens().set_paused(true);
  h.press_release({25, 25});
  h.press_release({125, 25});
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(keeps, 1);
}

// A panel that shields what lies under it keeps the arrows on itself, whatever lies beside
// its buttons under it, and lets them go once hidden.
TEST(ScreenFocus, APanelOnTopHoldsTheArrows) {
  PlatformHarness h;
  h.open("A", bare("A"));
  Screen& a = *h.screens().current();
  // The outer buttons lie in the same row as the panel's own, at x 100 and 1000 against 450 and
  // 650, so a search by position alone would step out to them.
  add_button(a, "Left", {100, 300, 100, 60});
  add_button(a, "Right", {1000, 300, 100, 60});
  // Over the whole view, as a dialog's dim is.
  auto& panel = a.add<Panel>("panel", Vec2{1280, 720}, Color{});
  panel.layer = 1;
  add_button(panel, "First", {450, 300, 100, 60});
  add_button(panel, "Second", {650, 300, 100, 60});
  // Gives an empty name when nothing has the focus, so a lost focus fails the comparison instead
  // of reading through null.
  const auto focused = [&h] {
    return h.screens().focused() != nullptr ? h.screens().focused()->name() : "";
  };

  h.screens().key({Key::Right});  // the first key shows the ring on the panel's first button
  EXPECT_EQ(focused(), "First");
  h.screens().key({Key::Right});
  EXPECT_EQ(focused(), "Second");
  // From Second, the first Right would reach the covered button at 1000; the first Left goes back
  // to First, and the next two would reach the one at 100.
  for (const Key arrow : {Key::Right, Key::Down, Key::Left, Key::Left, Key::Left}) {
    h.screens().key({arrow});
  }
  EXPECT_EQ(focused(), "First") << "an arrow left the panel for a button it covers";
  panel.set_visible(false);
  h.screens().key({Key::Left});
  EXPECT_EQ(focused(), "Left");
}

TEST(ScreenCamera, OffsetMovesTheWorldButNotOverlays) {
  PlatformHarness h;
  h.open("A", bare("A"));
  Screen& a = *h.screens().current();
  auto& camera = a.add<Camera>("Camera");
  a.set_camera(&camera);
  auto& world = add_button(a, "World", {100, 100, 10, 10});
  auto& hud = a.add<Element>("Hud");
  // The layer is set on the parent alone; the overlay button under it must escape the camera too.
  hud.layer = 1;
  auto& overlay = add_button(hud, "Overlay", {100, 100, 10, 10});
  // The offset is taken away from world positions: 100 - 5 gives 95 and 100 - (-3) gives 103.
  camera.offset = {5, -3};
  EXPECT_DOUBLE_EQ(world.screen_rect().x, 95);
  EXPECT_DOUBLE_EQ(world.screen_rect().y, 103);
  EXPECT_DOUBLE_EQ(overlay.screen_rect().x, 100);
  EXPECT_DOUBLE_EQ(overlay.screen_rect().y, 100);
}

TEST(ElementTree, FindsByNameAndPathAndNamesItsPath) {
  PlatformHarness h;
  h.open("A", bare("A"));
  Screen& a = *h.screens().current();
  auto& panel = a.add<Element>("GameOver");
  auto& retry = panel.add<Element>("Retry");
  EXPECT_EQ(a.find("GameOver/Retry"), &retry);
  EXPECT_EQ(a.find("GameOver/Nothing"), nullptr);
  // The path begins below the screen; the root's own name is not part of it.
  EXPECT_EQ(retry.path(), "GameOver/Retry");
  EXPECT_EQ(&retry.root(), &a);
}

TEST(ElementTree, QueuedRemovalWaitsForTheManager) {
  PlatformHarness h;
  h.open("A", bare("A"));
  Screen& a = *h.screens().current();
  int fired = 0;
  // Adds an element to the screen that carries the wait, which is why it can be found by name
  // until the wait has fired and the manager has cleared it away.
  wait_then(a, kSecond / 10, [&] { ++fired; });
  EXPECT_NE(a.find("wait:1"), nullptr);
  h.frames(7);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(a.find("wait:1"), nullptr);
}

}  // namespace
