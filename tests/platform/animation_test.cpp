#include "platform/core/animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/core/element.h"

namespace platform {
namespace {

Track track(Interpolation interpolation) {
  return {"", Property::PositionX, interpolation, {{100, 10}, {300, 30}, {500, 0}}};
}

TEST(Track, ValueAtFollowsItsInterpolation) {
  struct Case {
    Interpolation interpolation;
    Micros t;
    double expected;
  };
  const Case cases[] = {
      {Interpolation::Linear, 0, 10},    // before the first key
      {Interpolation::Linear, 100, 10},  // on a key
      {Interpolation::Linear, 200, 20},
      {Interpolation::Linear, 400, 15},  // a falling segment
      {Interpolation::Linear, 900, 0},   // after the last key
      {Interpolation::Discrete, 299, 10},
      {Interpolation::Discrete, 300, 30},
      {Interpolation::Discrete, 499, 30},
      {Interpolation::Sine, 200, 20},  // the curve's midpoint is the straight line's
      {Interpolation::Sine, 150, 10 + 20 * (1 - std::cos(std::numbers::pi / 4)) / 2},
      {Interpolation::Sine, 500, 0},
      {Interpolation::EaseIn, 200, 10 + 20 * 0.125},  // a quarter of the way at half time
      {Interpolation::EaseOut, 200, 10 + 20 * 0.875},
      {Interpolation::EaseOut, 300, 30},  // each segment ends on its key
      {Interpolation::BackOut, 300, 30},
      {Interpolation::BackOut, 500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.interpolation) << " at " << c.t);
    EXPECT_NEAR(track(c.interpolation).value_at(c.t), c.expected, 1e-9);
  }
}

// A landing panel passes its rest and comes back: past the key before the end, on it after.
TEST(Track, BackOutOvershootsAndSettles) {
  const Track land{"", Property::PositionY, Interpolation::BackOut, {{0, 0}, {100, 100}}};
  double widest = 0;
  for (Micros t = 0; t <= 100; ++t) widest = std::max(widest, land.value_at(t));
  EXPECT_GT(widest, 105);
  EXPECT_LT(widest, 115);
  EXPECT_DOUBLE_EQ(land.value_at(100), 100);
}

TEST(Track, KeysAtTheSameTimeJumpWithoutDividingByZero) {
  const Track jump{
      "", Property::Alpha, Interpolation::Linear, {{0, 0}, {100, 0}, {100, 1}, {200, 1}}};
  EXPECT_DOUBLE_EQ(jump.value_at(99), 0);
  EXPECT_DOUBLE_EQ(jump.value_at(150), 1);
}

TEST(ApplyProperty, SetsTheElementMember) {
  Element element("e");
  apply_property(element, Property::PositionX, 3);
  apply_property(element, Property::PositionY, 4);
  apply_property(element, Property::ScaleX, 0.5);
  apply_property(element, Property::ScaleY, 2);
  apply_property(element, Property::Alpha, 0.25);
  apply_property(element, Property::Z, 2.6);
  EXPECT_EQ(element.position, (Vec2{3, 4}));
  EXPECT_EQ(element.scale, (Vec2{0.5, 2}));
  EXPECT_DOUBLE_EQ(element.alpha, 0.25);
  EXPECT_EQ(element.z, 3);
}

TEST(ApplyProperty, VisibleSwitchesAtOneHalf) {
  Element element("e");
  apply_property(element, Property::Visible, 0.49);
  EXPECT_FALSE(element.visible());
  apply_property(element, Property::Visible, 0.5);
  EXPECT_TRUE(element.visible());
}

}  // namespace
}  // namespace platform
