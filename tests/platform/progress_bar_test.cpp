/*
 * Checks a progress bar without a renderer, by setting its public values and reading back the
 * ratio, the warning state or the draw commands it appends.
 */
#include "platform/core/progress_bar.h"

#include <gtest/gtest.h>

#include <variant>

namespace platform {
namespace {

TEST(ProgressBar, RatioIsTheValuesShareOfTheRangeClamped) {
  struct Case {
    double min_value;
    double max_value;
    double value;
    double ratio;
  };
  // An empty range has no width to divide by: over 5 to 5, the value 5 counts as full and 4 as
  // empty.
  const Case cases[] = {
      {0, 100, 50, 0.5}, {0, 100, -5, 0}, {0, 100, 150, 1},
      {10, 20, 15, 0.5}, {5, 5, 5, 1},    {5, 5, 4, 0},
  };
  for (const Case& c : cases) {
    ProgressBar bar("Time", {200, 20});
    bar.min_value = c.min_value;
    bar.max_value = c.max_value;
    bar.value = c.value;
    EXPECT_DOUBLE_EQ(bar.ratio(), c.ratio) << c.min_value << ".." << c.max_value << ": " << c.value;
  }
}

TEST(ProgressBar, DrawsTheBackThenTheFilledShare) {
  ProgressBar bar("Time", {200, 20});
  // The range is left at its defaults, under which 25 must be a quarter: 50 of the 200 wide.
  bar.value = 25;
  DrawList out;
  bar.draw(out, Transform{{10, 10}, {1, 1}, 1});
  ASSERT_EQ(out.commands.size(), 2u);
  EXPECT_EQ(std::get<DrawRect>(out.commands[0]).rect.w, 200);
  const auto& fill = std::get<DrawRect>(out.commands[1]);
  EXPECT_EQ(fill.rect.x, 10);
  EXPECT_EQ(fill.rect.w, 50);
  EXPECT_EQ(fill.color.g, bar.fill.g);

  // At zero only the back is drawn; a fill of no width is left out.
  bar.value = 0;
  out.commands.clear();
  bar.draw(out, Transform{});
  EXPECT_EQ(out.commands.size(), 1u);
}

TEST(ProgressBar, TheFillTakesTheWarningColourAtAndBelowItsThreshold) {
  ProgressBar bar("Time", {200, 20});
  bar.max_value = 30;
  bar.warn_at_or_below = 5;
  // back() is the fill only while the value is above zero; at zero it would be the back's own
  // rectangle.
  const auto fill_of = [&bar](double value) {
    bar.value = value;
    DrawList out;
    bar.draw(out, Transform{});
    return std::get<DrawRect>(out.commands.back()).color;
  };
  EXPECT_EQ(fill_of(6).r, bar.fill.r);
  EXPECT_EQ(fill_of(5).r, bar.warning.r);
  EXPECT_EQ(fill_of(1).r, bar.warning.r);
  // No threshold set: never a warning.
  ProgressBar plain("Plain", {200, 20});
  plain.value = -1000;
  EXPECT_FALSE(plain.warning_shown());
}

}  // namespace
}  // namespace platform
