// The slider: the value where the pointer lands in whole steps, through a press, a drag from
// there (beyond its ends too) and the release, as the screen manager delivers them.
#include "platform/core/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/platform_harness.h"

namespace {

using namespace platform;
using test_support::PlatformHarness;

// 0 to 100 in steps of 10, along x 100..300.
struct Bar {
  PlatformHarness h;
  Slider* slider = nullptr;
  std::vector<double> changes;

  Bar() {
    h.open("bar", [](Platform& p) { return std::make_unique<Screen>("bar", p); });
    slider = &h.screens().current()->add<Slider>("volume", Vec2{200, 20});
    slider->position = {100, 100};
    slider->step = 10;
    slider->value = 50;
    slider->changed.connect([this](double value) { changes.push_back(value); });
  }
  void pointer(PointerEvent::Phase phase, double x) { h.screens().pointer(phase, {x, 110}); }
};

TEST(Slider, TheValueIsTheNearestStepWhereThePointerIs) {
  Bar bar;
  const std::vector<std::pair<double, double>> cases = {
      {100, 0},   {109, 0},   {111, 10}, {200, 50},  {289, 90},
      {291, 100}, {300, 100}, {40, 0},   {900, 100},  // past an end: the nearer end
  };
  for (const auto& [x, value] : cases) EXPECT_EQ(bar.slider->value_at(x), value) << x;
}

TEST(Slider, APressADragAndTheReleaseEachSetTheValue) {
  Bar bar;
  bar.pointer(PointerEvent::Phase::Press, 140);
  EXPECT_EQ(bar.slider->value, 20);
  bar.h.screens().pointer_moved(Vec2{260, 400});  // off the bar: it still follows
  EXPECT_EQ(bar.slider->value, 80);
  bar.h.screens().pointer_moved(Vec2{260, 400});
  bar.h.screens().pointer_moved(Vec2{1000, 110});
  bar.pointer(PointerEvent::Phase::Release, 240);
  EXPECT_EQ(bar.slider->value, 70);
  EXPECT_EQ(bar.changes, (std::vector<double>{20, 80, 100, 70})) << "only changes are told";

  // Without a press on the bar, neither a move nor a release that lands there moves it.
  bar.changes.clear();
  bar.pointer(PointerEvent::Phase::Press, 20);
  bar.h.screens().pointer_moved(Vec2{120, 110});
  bar.pointer(PointerEvent::Phase::Release, 120);
  bar.h.screens().pointer_moved(Vec2{290, 110});
  EXPECT_EQ(bar.slider->value, 70);
  EXPECT_TRUE(bar.changes.empty());
}

}  // namespace
