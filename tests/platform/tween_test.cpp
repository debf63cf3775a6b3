/*
 * Checks the sine easing function and the tweener that moves a value over time. Time passes here
 * through advance() alone, so each test knows which position to expect. Finishing is a separate
 * step: advance() applies the exact target and brings due_in() to 0, then fire() ends the move.
 * The callbacks record the values they are given, and the tests judge the tweener by those
 * records.
 */
#include "platform/core/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace platform {
namespace {

TEST(EaseSineInOut, FollowsTheCurveAndEndsExactly) {
  struct Case {
    Micros t;
    Micros duration;
    double expected;
  };
  // At a quarter of the time the eased share is (1 - cos(pi/4)) / 2, about 0.146, which gives
  // about 12.93 where a straight line would give 15.
  const double quarter = 10 + 20 * (1 - std::cos(std::numbers::pi / 4)) / 2;
  // Times outside the duration are clamped: 900 of 400 gives 30 and -5 gives 10. A duration of
  // zero or less counts as finished.
  const Case cases[] = {
      {0, 400, 10},   {100, 400, quarter}, {200, 400, 20}, {400, 400, 30},
      {900, 400, 30}, {-5, 400, 10},       {0, 0, 30},     {5, -1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " of " << c.duration);
    EXPECT_NEAR(ease_sine_in_out(10, 30, c.t, c.duration), c.expected, 1e-12);
  }
  // The end is the target itself, not a value a rounding away from it.
  EXPECT_EQ(ease_sine_in_out(0.1, 0.7, 3, 3), 0.7);
}

TEST(Tweener, AppliesTheStartAtOnceAndTheExactTargetAtTheEnd) {
  Tweener tween("t");
  std::vector<Vec2> applied;
  tween.move({0, 100}, {200, 0}, 1000, [&](Vec2 v) { applied.push_back(v); });
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied.back(), (Vec2{0, 100}));
  EXPECT_EQ(tween.due_in(), 1000);
  tween.advance(500);
  EXPECT_NEAR(applied.back().x, 100, 1e-9);
  EXPECT_NEAR(applied.back().y, 50, 1e-9);
  EXPECT_EQ(tween.due_in(), 500);
  tween.advance(500);
  EXPECT_EQ(applied.back(), (Vec2{200, 0}));
  EXPECT_EQ(tween.due_in(), 0);
  tween.fire();
  EXPECT_FALSE(tween.running());
  EXPECT_FALSE(tween.moving());
  EXPECT_EQ(tween.due_in(), kNever);
  tween.advance(100);
  // Start, midpoint and end make three; fire() and a later advance() add none.
  EXPECT_EQ(applied.size(), 3u);
}

TEST(Tweener, ANewMoveTakesOverFromTheRunningOne) {
  Tweener tween("t");
  std::vector<Vec2> first;
  std::vector<Vec2> second;
  tween.move({0, 0}, {100, 0}, 1000, [&](Vec2 v) { first.push_back(v); });
  tween.advance(500);
  const Vec2 here = tween.value();
  tween.move(here, {0, 80}, 200, [&](Vec2 v) { second.push_back(v); });
  EXPECT_EQ(second.front(), here);
  tween.advance(200);
  tween.fire();
  EXPECT_EQ(first.size(), 2u);  // the first move is never applied again
  EXPECT_EQ(second.back(), (Vec2{0, 80}));
  EXPECT_FALSE(tween.running());
}

TEST(Tweener, TheLastApplyMayStartTheNextMove) {
  Tweener tween("t");
  std::vector<Vec2> applied;
  int legs = 0;
  Tweener::Apply bounce = [&](Vec2 v) {
    applied.push_back(v);
    // legs is counted only at {10, 0}, so the callback starts just one further move.
    if (v == Vec2{10, 0} && legs++ == 0) tween.move(v, {0, 0}, 100, bounce);
  };
  tween.move({0, 0}, {10, 0}, 100, bounce);
  tween.advance(100);
  // The second move is already under way here, and fire() must not end it.
  tween.fire();
  EXPECT_TRUE(tween.running());
  tween.advance(100);
  tween.fire();
  EXPECT_EQ(applied.back(), (Vec2{0, 0}));
  EXPECT_FALSE(tween.running());
}

}  // namespace
}  // namespace platform
