#include "platform/app/state_line.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/button.h"
#include "platform/core/image.h"
#include "platform/core/label.h"
#include "support/platform_harness.h"

namespace platform {
namespace {

// A scripted release lands where a person would aim: the middle of what the element
// covers on screen, its children included, and never its top-left corner by default.
TEST(ScriptTarget, AReleaseAimsAtTheCentreOfWhatTheElementCovers) {
  test_support::PlatformHarness harness;
  harness.open("test/Targets", [](Platform& p) {
    auto screen = std::make_unique<Screen>("test/Targets", p);
    auto& title = screen->add<Label>("Title", Vec2{200, 40});
    title.position = {10, 10};  // no text: it covers its box all the same
    auto& group = screen->add<Element>("Group");
    group.position = {100, 100};
    group.add<Button>("A", Vec2{20, 20});
    auto& b = group.add<Image>("B", Vec2{20, 20});
    b.position = {80, 40};
    auto& mirrored = screen->add<Image>("Mirrored", Vec2{50, 10});
    mirrored.position = {300, 300};
    mirrored.scale = {-1, 1};
    auto& bare = screen->add<Element>("Bare");
    bare.position = {7, 9};
    return screen;
  });
  const Screen& screen = *harness.screens().current();
  const auto target = [&](const char* path) {
    return script_target_point(*find_script_element(screen, path));
  };
  EXPECT_EQ(target("Title"), (Vec2{110, 30}));
  EXPECT_EQ(target("Group"), (Vec2{150, 130}));
  EXPECT_EQ(target("Group/A"), (Vec2{110, 110}));
  EXPECT_EQ(target("Mirrored"), (Vec2{275, 305}));
  EXPECT_EQ(target("Bare"), (Vec2{7, 9})) << "nothing covered: its own position";
}

}  // namespace
}  // namespace platform
