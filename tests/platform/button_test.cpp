/*
 * Drives a button directly, without a window: pointer events go into on_pointer, and draw fills a
 * DrawList whose commands are then inspected. The tests pick commands by index, so they depend on
 * the drawing order: outline, then face or image, then icon, then text, with unused parts leaving
 * no command. The last tests cover the Json description and the asset paths a button hands over
 * when it joins a screen.
 */
#include "platform/core/button.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/core/screen.h"
#include "support/asset_recording_screen.h"

namespace platform {
namespace {

TEST(Button, ReportsOnlyAReleaseOfAPressItTook) {
  using Phase = PointerEvent::Phase;
  struct Case {
    const char* what;
    Phase phase;
    bool pressed_here;
    bool disabled;
    Vec2 pos;
    int released;
  };
  // The button set up below covers x from 10 to 110 and y from 20 to 70, so {50, 40} is inside and
  // {5, 40} is just left of it. Each row after the successful release spoils one condition: where
  // the press began, the disabled flag, or the position.
  const Case cases[] = {
      {"press", Phase::Press, false, false, {50, 40}, 0},
      {"release of its press", Phase::Release, true, false, {50, 40}, 1},
      {"release of a press elsewhere", Phase::Release, false, false, {50, 40}, 0},
      {"disabled", Phase::Release, true, true, {50, 40}, 0},
      {"release outside", Phase::Release, true, false, {5, 40}, 0},
  };
  for (const Case& c : cases) {
    Button button("Go", {100, 50});
    button.position = {10, 20};
    button.disabled = c.disabled;
    int released = 0;
    button.released.connect([&] { ++released; });
    PointerEvent event{c.phase, c.pos, c.pressed_here};
    button.on_pointer(event);
    EXPECT_EQ(released, c.released) << c.what;
  }
}

TEST(Button, DrawsARoundedColourWithCentredTextDimmedWhenDisabled) {
  Button button("Go", {100, 50});
  button.text = "Play";
  // Origin, scale and alpha: the 100 by 50 button becomes 200 by 100 at {10, 20}.
  const Transform at{{10, 20}, {2, 2}, 0.5};
  DrawList enabled;
  button.draw(enabled, at);
  button.disabled = true;
  DrawList disabled;
  button.draw(disabled, at);

  // An assertion that ends the test, because the indexing below would read past the end of a
  // shorter list.
  ASSERT_EQ(enabled.commands.size(), 2u);
  const auto& rect = std::get<DrawRect>(enabled.commands[0]);
  EXPECT_EQ((Vec2{rect.rect.x, rect.rect.y}), (Vec2{10, 20}));
  EXPECT_EQ((Vec2{rect.rect.w, rect.rect.h}), (Vec2{200, 100}));
  EXPECT_GT(rect.corner_radius, 0);
  EXPECT_EQ(rect.color.a, 128);  // the tree's alpha reaches the colour
  const auto& text = std::get<DrawText>(enabled.commands[1]);
  EXPECT_EQ(text.text, "Play");
  EXPECT_EQ(text.align, TextAlign::Centre);
  EXPECT_EQ(text.box.w, 200);

  const auto& dimmed = std::get<DrawRect>(disabled.commands[0]);
  // Compares the sums of the channels, so the exact dimmed shade stays free to change as long as
  // it is darker.
  EXPECT_LT(dimmed.color.r + dimmed.color.g + dimmed.color.b,
            rect.color.r + rect.color.g + rect.color.b);
}

TEST(Button, WithAnImageDrawsTheImageInsteadOfTheColour) {
  Button button("Card", {80, 120});
  button.image = "cards/back.png";
  DrawList out;
  button.draw(out, Transform{{0, 0}, {1, 1}, 0.25});
  // The single command shows both that the image replaces the coloured rectangle and that an empty
  // text draws nothing.
  ASSERT_EQ(out.commands.size(), 1u);
  const auto& image = std::get<DrawImage>(out.commands[0]);
  EXPECT_EQ(image.path, "cards/back.png");
  EXPECT_EQ(image.rect.h, 120);
  EXPECT_EQ(image.alpha, 0.25);
}

// The icon and the text share the button without overlapping: beside it the text box
// starts right of the icon, above it the text box starts below it; alone it is centred.
TEST(Button, AnIconLeavesTheTextTheRestOfTheButton) {
  // Returns the draw commands of a 120 by 100 button with a 40 pixel icon; only the icon's
  // placement and the text vary.
  const auto parts = [](bool above, std::string text) {
    Button button("Go", {120, 100});
    button.icon = "ui/go.png";
    button.icon_size_px = 40;
    button.icon_above = above;
    button.text = std::move(text);
    DrawList out;
    button.draw(out, Transform{{0, 0}, {1, 1}, 1});
    return out;
  };
  const DrawList beside = parts(false, "Go");
  ASSERT_EQ(beside.commands.size(), 3u);
  const Rect icon = std::get<DrawImage>(beside.commands[1]).rect;
  const Rect text = std::get<DrawText>(beside.commands[2]).box;
  EXPECT_EQ((Vec2{icon.w, icon.h}), (Vec2{40, 40}));
  // Beside the text, the icon is centred on the button's height, 100 / 2 = 50.
  EXPECT_DOUBLE_EQ(icon.y + icon.h / 2, 50);
  EXPECT_GE(text.x, icon.x + icon.w);
  EXPECT_LE(text.x + text.w, 120);

  const DrawList above = parts(true, "Go");
  const Rect top = std::get<DrawImage>(above.commands[1]).rect;
  const Rect below = std::get<DrawText>(above.commands[2]).box;
  // Above the text, the icon is centred on the width instead, 120 / 2 = 60, and the text must fit
  // between its lower edge and 100.
  EXPECT_DOUBLE_EQ(top.x + top.w / 2, 60);
  EXPECT_GE(below.y, top.y + top.h);
  EXPECT_LE(below.y + below.h, 100);

  const DrawList alone = parts(false, "");
  ASSERT_EQ(alone.commands.size(), 2u);
  EXPECT_EQ(std::get<DrawImage>(alone.commands[1]).rect.centre(), (Vec2{60, 50}));
}

TEST(Button, AnOutlineIsARimDrawnUnderTheButton) {
  Button button("Go", {100, 50});
  button.outline = {255, 255, 255, 200};
  DrawList out;
  button.draw(out, Transform{{10, 10}, {1, 1}, 1});
  ASSERT_EQ(out.commands.size(), 2u);
  const Rect rim = std::get<DrawRect>(out.commands[0]).rect;
  const Rect face = std::get<DrawRect>(out.commands[1]).rect;
  // The rim reaches past the face on the left and on the right, which keeps it visible although
  // the face is drawn over it.
  EXPECT_LT(rim.x, face.x);
  EXPECT_GT(rim.x + rim.w, face.x + face.w);
  EXPECT_EQ(std::get<DrawRect>(out.commands[1]).color.r, button.color.r);
}

TEST(Button, DescribesDisabledOnlyWhenItIsAndTextOnlyWhenThereIsSome) {
  // The same Json is described twice, so the absence of the optional keys has to be checked before
  // the button gets a text and is disabled.
  Button button("Go", {100, 50});
  Json out;
  button.describe(out);
  EXPECT_EQ(out["kind"], "button");
  EXPECT_FALSE(out.contains("disabled"));
  EXPECT_FALSE(out.contains("text"));
  button.disabled = true;
  button.text = "Retry";
  button.describe(out);
  EXPECT_EQ(out["disabled"], true);
  EXPECT_EQ(out["text"], "Retry");
}

TEST(Button, AnImageIsDecodedWhenTheButtonJoinsAScreen) {
  test_support::AssetRecordingScreen recording;
  auto& checked = recording.checked;
  auto& screen = recording.screen;
  auto plain = std::make_unique<Button>("Plain", Vec2{10, 10});
  auto pictured = std::make_unique<Button>("Card", Vec2{10, 10});
  // The path must be set before add_child, since joining the screen is what triggers the check.
  // The plain button has no path and adds nothing to the list, which follows the order of joining.
  pictured->image = "cards/back.png";
  auto iconed = std::make_unique<Button>("Pause", Vec2{10, 10});
  iconed->icon = "ui/pause.png";
  screen.add_child(std::move(plain));
  screen.add_child(std::move(pictured));
  screen.add_child(std::move(iconed));
  EXPECT_EQ(checked, (std::vector<std::string>{"cards/back.png", "ui/pause.png"}));
}

}  // namespace
}  // namespace platform
