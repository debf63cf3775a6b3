// The screen shake under a level's camera: its beat, its priorities, its bounds and its
// exact return to rest, and that only the world moves with it.
#include "screenShake/screen_shake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "support/captured_diagnostics.h"
#include "support/game_harness.h"

namespace {

using platform::Vec2;
using test_support::GameHarness;

// Both the shake and its parts are looked up by their path in the level on every call, so a
// renamed or moved child under Camera/screen_shake breaks these helpers at run time, not when
// compiling.
game::ScreenShake& shake_of(GameHarness& game) {
  return game.element<game::ScreenShake>("Camera/screen_shake");
}
// Returned by value, so a stored result is a snapshot that later frames leave alone.
Vec2 offset(GameHarness& game) { return game.level().camera()->offset; }
platform::Tweener& tween(GameHarness& game) {
  return game.element<platform::Tweener>("Camera/screen_shake/shake_tween");
}
platform::Timer& beat(GameHarness& game) {
  return game.element<platform::Timer>("Camera/screen_shake/frequency");
}
// All three must be at rest. The beat has already stopped at 0.2 s while the tween still carries
// the camera home, so a default shake started at frame 0 is idle at frame 16, not at frame 12.
bool idle(GameHarness& game) {
  return !beat(game).running() && !tween(game).running() &&
         !game.element<platform::Timer>("Camera/screen_shake/duration").running();
}

// Frames (1-based, since the harness started) at whose end the tween's target changed.
std::vector<std::int64_t> target_changes(GameHarness& game, std::int64_t frames) {
  std::vector<std::int64_t> changes;
  Vec2 target = tween(game).target();
  bool running = tween(game).running();
  for (std::int64_t i = 0; i < frames; ++i) {
    game.frames(1);
    // A move that starts from rest counts even if its target equals the old one, hence the check
    // on `running` too. A tween that merely stops also gets here, but is not recorded.
    if (tween(game).running() != running || !(tween(game).target() == target)) {
      if (tween(game).running()) changes.push_back(game.frame_index());
      target = tween(game).target();
    }
    running = tween(game).running();
  }
  return changes;
}

TEST(ScreenShakeTest, TheDefaultShakeDrawsTwoTargetsThenReturnsToExactlyZero) {
  GameHarness game;
  // The frame numbers below are absolute, so they hold only if the harness starts at 0.
  ASSERT_EQ(game.frame_index(), 0);
  ASSERT_TRUE(idle(game));
  shake_of(game).start();
  // 1,000,000 / 15 is 66,666.67, held as whole microseconds with the fraction dropped.
  EXPECT_EQ(beat(game).wait_micros(), 66'666);  // 1/15 s, in real arithmetic
  EXPECT_EQ(shake_of(game).amplitude, 14);

  game.frames(3);
  EXPECT_EQ(offset(game), (Vec2{0, 0}));  // nothing moves before the first beat
  // 1/15 s ends frame 4, 2/15 s frame 8; at 0.2 s (frame 12) the third beat and the end
  // of the shake meet, and the return is what runs.
  game.frames(1);
  const Vec2 first = tween(game).target();
  EXPECT_FALSE(first == (Vec2{0, 0}));
  EXPECT_LE(std::abs(first.x), 14);
  EXPECT_LE(std::abs(first.y), 14);
  game.frames(4);
  EXPECT_FALSE(tween(game).target() == first);
  EXPECT_NEAR(offset(game).x, first.x, 0.1);  // the second move starts where the first ended
  game.frames(4);
  EXPECT_EQ(tween(game).target(), (Vec2{0, 0}));
  EXPECT_TRUE(tween(game).running());
  EXPECT_FALSE(beat(game).running());
  EXPECT_EQ(shake_of(game).priority, 0);

  // The return takes four frames, 13 to 16: after three the camera is still off centre, and the
  // fourth must land on zero exactly, not nearly.
  game.frames(3);
  EXPECT_FALSE(offset(game) == (Vec2{0, 0}));
  game.frames(1);  // 0.2 s + 1/15 s, about 0.27 s
  EXPECT_EQ(offset(game), (Vec2{0, 0}));
  EXPECT_TRUE(idle(game));
  EXPECT_EQ(shake_of(game).amplitude, 14);  // kept after the end
}

TEST(ScreenShakeTest, ASecondHitRestartsTheBeatAndTheEnd) {
  GameHarness game;
  shake_of(game).start();
  EXPECT_EQ(target_changes(game, 6), (std::vector<std::int64_t>{4}));
  shake_of(game).start();  // 0.1 s later
  // The beat follows the second hit, 1/15 s and 2/15 s after it, and the shake ends
  // 0.2 s after it, at frame 18.
  EXPECT_EQ(target_changes(game, 30), (std::vector<std::int64_t>{10, 14, 18}));
  EXPECT_EQ(offset(game), (Vec2{0, 0}));
  EXPECT_TRUE(idle(game));
}

TEST(ScreenShakeTest, ARequestWithoutABeatIsRefusedWithAMessage) {
  GameHarness game;
  test_support::CapturedDiagnostics diagnostics;
  // The arguments are duration, frequency, amplitude and priority. Priority 5 would beat the
  // resting 0, so only the zero frequency can be the cause of the refusal, and neither value may
  // be stored.
  shake_of(game).start(0.2, 0, 30, 5);
  EXPECT_NE(diagnostics.take().find("ignored"), std::string::npos);
  EXPECT_EQ(shake_of(game).priority, 0);
  EXPECT_EQ(shake_of(game).amplitude, 0);
  EXPECT_TRUE(idle(game));
}

// One call to start and what the shake must hold right after it, before another frame runs.
struct Request {
  // Frames must rise strictly within a case: the loop makes at most one request per frame and
  // matches the frame exactly, so a repeated or earlier one would block itself and those after it.
  std::int64_t frame;
  double amplitude;
  int priority;
  double amplitude_after;
  int priority_after;
};

struct PriorityCase {
  const char* name;
  std::vector<Request> requests;  // default duration and frequency
  // The last request's frame plus 12, the 0.2 s of a default shake: a request at 6 gives 18, one
  // at 30 gives 42.
  std::int64_t end_frame;         // the frame in which the last shake ends
  bool still;                     // the offset never leaves (0, 0)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const PriorityCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class ScreenShakePriorityTest : public testing::TestWithParam<PriorityCase> {};

TEST_P(ScreenShakePriorityTest, TheStrongerClaimKeepsTheAmplitudeTheLatestSetsTheTime) {
  const PriorityCase& c = GetParam();
  GameHarness game;
  game::ScreenShake& shake = shake_of(game);
  double widest = 0;
  std::size_t next = 0;
  std::int64_t ended = -1;
  // The extra 10 frames leave room for the four-frame return, so the final offset check sees the
  // camera at rest.
  while (game.frame_index() < c.end_frame + 10) {
    if (next < c.requests.size() && c.requests[next].frame == game.frame_index()) {
      const Request& r = c.requests[next++];
      shake.start(0.2, 15, r.amplitude, r.priority);
      EXPECT_EQ(shake.amplitude, r.amplitude_after) << "request " << next;
      EXPECT_EQ(shake.priority, r.priority_after) << "request " << next;
      // The largest amplitude so far, not the current one: when a request lowers it from 30 to 10,
      // the camera may still be out where an earlier draw sent it.
      widest = std::max(widest, shake.amplitude);
    }
    // Sampled after any request and before the frame, so a restart is not taken for an end. Each
    // later end overwrites `ended`: requests at 0 and 30 give 12, then 42.
    const bool beating = beat(game).running();
    game.frames(1);
    if (beating && !beat(game).running()) ended = game.frame_index();
    EXPECT_LE(std::abs(offset(game).x), widest);
    EXPECT_LE(std::abs(offset(game).y), widest);
    if (c.still) {
      EXPECT_EQ(offset(game), (Vec2{0, 0}));
    }
  }
  EXPECT_EQ(ended, c.end_frame);
  EXPECT_EQ(shake.priority, 0);
  EXPECT_EQ(offset(game), (Vec2{0, 0}));
}

// The priority at rest is 0, which is why -1 loses even when no shake is running: the amplitude
// stays as it was, 0 at first or 20 from an earlier shake, yet the beat still runs its full 12
// frames. Names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ScreenShake, ScreenShakePriorityTest,
    testing::Values(
        PriorityCase{"lower_priority_keeps_amplitude_but_sets_the_end",
                     {{0, 30, 1, 30, 1}, {6, 14, 0, 30, 1}},
                     18,
                     false},
        PriorityCase{"after_the_end_a_default_request_brings_back_14",
                     {{0, 30, 1, 30, 1}, {30, 14, 0, 14, 0}},
                     42,
                     false},
        PriorityCase{"equal_priority_replaces_the_amplitude",
                     {{0, 30, 1, 30, 1}, {6, 10, 1, 10, 1}},
                     18,
                     false},
        PriorityCase{
            "higher_priority_takes_over", {{0, 14, 0, 14, 0}, {6, 30, 2, 30, 2}}, 18, false},
        PriorityCase{
            "negative_priority_before_any_shake_stays_still", {{0, 14, -1, 0, 0}}, 12, true},
        PriorityCase{"negative_priority_shakes_with_the_last_amplitude",
                     {{0, 20, 0, 20, 0}, {30, 14, -1, 20, 0}},
                     42,
                     false}),
    [](const testing::TestParamInfo<PriorityCase>& info) { return info.param.name; });

TEST(ScreenShakeTest, DefaultHitsStayInTheSquareAndEveryShakeEndsAtExactlyZero) {
  GameHarness game(5);
  std::mt19937 gaps(11);  // hit spacing: overlapping, back to back and apart
  int shakes_ended = 0;
  for (int hit = 0; hit < 60; ++hit) {
    shake_of(game).start();
    // A shake needs 16 frames to come to rest, so gaps of 1 to 15 cut it short with a new hit and
    // 16 to 24 let it finish.
    const auto gap = std::uniform_int_distribution<int>(1, 24)(gaps);
    for (int i = 0; i < gap; ++i) {
      game.frames(1);
      ASSERT_LE(std::abs(offset(game).x), 14);
      ASSERT_LE(std::abs(offset(game).y), 14);
      // Leaving at the first idle frame counts each finished shake once and brings the next hit
      // straight away.
      if (idle(game)) {
        ASSERT_EQ(offset(game), (Vec2{0, 0}));
        ++shakes_ended;
        break;
      }
    }
  }
  EXPECT_GT(shakes_ended, 5);  // the spacing let many shakes run to their end
}

TEST(ScreenShakeTest, AFindShakesTheBoardButNotTheHudAndThePauseHoldsIt) {
  GameHarness game;
  // Rest positions must be read before the pair is released, as the find moves the board.
  const platform::Rect card_at_rest = game.card(0).button().screen_rect();
  const char* const overlays[] = {"Score", "count_down", "TimeBar", "Pause", "Add_time"};
  std::vector<Vec2> overlays_at_rest;
  for (const char* path : overlays) {
    overlays_at_rest.push_back(game.element<platform::Element>(path).global_transform().origin);
  }
  const auto pair = game.pairs()[1];
  game.release_card(pair[0]);
  game.release_card(pair[1]);
  // The shake waits for the find, which comes some frames after the releases, so step until the
  // camera first moves, within 30 frames.
  for (int i = 0; i < 30 && offset(game) == (Vec2{0, 0}); ++i) game.frames(1);
  ASSERT_EQ(game.count_events("signal HIT"), 1);
  const Vec2 moved = offset(game);
  ASSERT_FALSE(moved == (Vec2{0, 0}));

  const platform::Rect card_now = game.card(0).button().screen_rect();
  // The view moves by the offset, so the board goes the other way: an offset of 5 draws a card 5
  // to the left.
  EXPECT_NEAR(card_now.x, card_at_rest.x - moved.x, 1e-9);
  EXPECT_NEAR(card_now.y, card_at_rest.y - moved.y, 1e-9);
  for (std::size_t i = 0; i < std::size(overlays); ++i) {
    SCOPED_TRACE(overlays[i]);
    EXPECT_EQ(game.element<platform::Element>(overlays[i]).global_transform().origin,
              overlays_at_rest[i]);
  }

  game.release("Pause");
  const Vec2 held = offset(game);
  // 60 frames are five times the length of the shake. A beat still running at the same offset
  // shows it was held, not finished.
  game.frames(60);
  EXPECT_EQ(offset(game), held);
  EXPECT_TRUE(beat(game).running());
  game.release("pause/Resume");
  // More than the 16 frames a whole shake takes, so whatever was left when paused has run out.
  game.frames(20);
  EXPECT_TRUE(idle(game));
  EXPECT_EQ(offset(game), (Vec2{0, 0}));
}

}  // namespace
