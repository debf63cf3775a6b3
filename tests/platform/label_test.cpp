/*
 * Tests that a label draws its text without markup but describes it with the markup kept.
 */
#include "platform/core/label.h"

#include <gtest/gtest.h>

#include <variant>

namespace platform {
namespace {

TEST(Label, DrawsThePlainTextCentredOnlyWhenTheMarkupSaysSo) {
  struct Case {
    const char* text;
    const char* shown;
    TextAlign align;
  };
  // Both rows expect the same box: centring changes only the align value, and the position stays
  // the transform's.
  const Case cases[] = {
      {"Moves: 4", "Moves: 4", TextAlign::Left},
      {"[center]Level 3[/center]", "Level 3", TextAlign::Centre},
  };
  for (const Case& c : cases) {
    Label label("Title", {300, 40}, 32);
    label.text = c.text;
    DrawList out;
    label.draw(out, Transform{{5, 6}, {1, 1}, 1});
    ASSERT_EQ(out.commands.size(), 1u) << c.text;
    const auto& text = std::get<DrawText>(out.commands[0]);
    // The tags must be gone here, as whatever the command holds is what gets drawn.
    EXPECT_EQ(text.text, c.shown);
    EXPECT_EQ(text.align, c.align) << c.text;
    EXPECT_EQ((Vec2{text.box.x, text.box.y}), (Vec2{5, 6}));
    EXPECT_EQ((Vec2{text.box.w, text.box.h}), (Vec2{300, 40}));
    // The size is the constructor's third argument, which the next test leaves to its default.
    EXPECT_EQ(text.size_px, 32);
  }
}

TEST(Label, DescribesTheRawTextWithItsMarkup) {
  Label label("Title", {300, 40});
  label.text = "[center]Found![/center]";
  Json out;
  label.describe(out);
  EXPECT_EQ(out["kind"], "label");
  EXPECT_EQ(out["text"], "[center]Found![/center]");
}

}  // namespace
}  // namespace platform
