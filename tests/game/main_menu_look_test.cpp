// The menu's layout at the smallest window we support, at the design size and at 4K: every
// part in view and clear of the others, on the card but for the title, and each text
// within its box. At 1280x720 it stands where it always has.
#include "Game_world/scenes/main_menu_look.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::menu_look {
namespace {

bool overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(Rect inner, Rect outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// No font is loaded here: a glyph is taken as 0.65 of the text size wide, more than the
// game's sans face gives any of these letters but M, so a text that passes fits drawn.
constexpr double kGlyphEm = 0.65;

struct Part {
  const char* name;
  Box box;
  std::string longest;  // the longest text it shows, empty for none
};

std::vector<Part> top_level(const MenuLayout& layout) {
  return {
      {"ModeCaption", layout.mode_caption, "Difficulty"},
      {"mode", layout.mode, "medium"},
      {"MapCaption", layout.map_caption, "Map"},
      {"map", layout.map, "forest"},
      {"map_preview", layout.previews[0], ""},
      {"map_preview_2", layout.previews[1], ""},
      {"map_preview_3", layout.previews[2], ""},
      {"RecordsCaption", layout.records_caption, "Records"},
      {"highScore_easy", layout.records[0], ""},
      {"highScore_medium", layout.records[1], ""},
      {"highScore_hard", layout.records[2], ""},
      {"audio", layout.audio, "Audio: Off"},
      {"settings", layout.settings, "Sound"},
      {"Play", layout.play, "Play"},
      {"Options", layout.options, "Options"},
      {"Quit", layout.quit, "Quit"},
  };
}

void expect_text_fits(const Part& part) {
  if (part.longest.empty()) return;
  EXPECT_GT(part.box.text_px, 0) << part.name;
  EXPECT_LE(part.box.text_px, part.box.rect.h) << part.name << " is taller than its box";
  const double width = kGlyphEm * part.box.text_px * static_cast<double>(part.longest.size());
  EXPECT_LE(width, part.box.rect.w) << '"' << part.longest << "\" is wider than " << part.name;
}

TEST(MainMenuLook, EveryPartIsInViewApartAndHoldsItsText) {
  for (const Vec2 window : {Vec2{800, 600}, Vec2{1280, 720}, Vec2{3840, 2160}}) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    const MenuLayout layout = menu_layout(window);
    const Rect view{0, 0, window.x, window.y};
    const Rect card = layout.placed(layout.card.rect);
    const Rect title = layout.placed(layout.title.rect);
    EXPECT_TRUE(inside(card, view));
    EXPECT_TRUE(inside(title, view));
    EXPECT_FALSE(overlap(title, card));
    expect_text_fits({"Title", layout.title, "Memory Run"});
    const std::vector<Part> parts = top_level(layout);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const Rect placed = layout.placed(parts[i].box.rect);
      EXPECT_TRUE(inside(placed, card)) << parts[i].name << " leaves the card";
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(overlap(placed, layout.placed(parts[j].box.rect)))
            << parts[i].name << " and " << parts[j].name;
      }
      expect_text_fits(parts[i]);
    }
    // A record row's caption and value, in the row's own units.
    const Rect row{0, 0, layout.records[0].rect.w, layout.records[0].rect.h};
    EXPECT_TRUE(inside(layout.record_caption.rect, row));
    EXPECT_TRUE(inside(layout.record_value.rect, row));
    // The caption's box runs under the value's; its text, from the left, must not.
    const Box& caption = layout.record_caption;
    const double caption_end = caption.rect.x + kGlyphEm * caption.text_px * 6;  // "medium"
    EXPECT_LE(caption_end, layout.record_value.rect.x);
    expect_text_fits({"caption", caption, "medium"});
    expect_text_fits({"record", layout.record_value, "999999"});
    EXPECT_TRUE(inside(view, layout.backdrop)) << "the backdrop leaves a gap";
  }
}

// A selector's chevrons lie inside it, one at each end, and leave its centred text clear:
// nine letters, as long as the longest choice any language gives.
TEST(MainMenuLook, TheSelectorsMarksLeaveTheirTextClear) {
  const MenuLayout layout = menu_layout({1280, 720});
  for (const Box& selector : {layout.mode, layout.map}) {
    const Rect own{0, 0, selector.rect.w, selector.rect.h};
    const Rect& left = layout.marks[0].rect;
    const Rect& right = layout.marks[1].rect;
    EXPECT_TRUE(inside(left, own));
    EXPECT_TRUE(inside(right, own));
    EXPECT_LT(left.x + left.w, own.w / 2);
    EXPECT_GT(right.x, own.w / 2);
    const double text_w = kGlyphEm * selector.text_px * 9;
    const Rect text{(own.w - text_w) / 2, 0, text_w, own.h};
    EXPECT_FALSE(overlap(text, left));
    EXPECT_FALSE(overlap(text, right));
  }
}

// A small window shrinks the plan inside its margin; from 1280x720 up it grows with the
// level screens, centred.
TEST(MainMenuLook, ThePlanShrinksToFitAndGrowsWithTheView) {
  struct Case {
    Vec2 window;
    double scale;
    Vec2 origin;
  };
  for (const Case& c : {Case{{800, 600}, 0.8, {24, 52}}, Case{{1280, 720}, 1, {170, 50}},
                        Case{{1920, 1080}, 1.5, {255, 75}}, Case{{3840, 2160}, 3, {510, 150}}}) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
    const MenuLayout layout = menu_layout(c.window);
    EXPECT_DOUBLE_EQ(layout.scale, c.scale);
    EXPECT_NEAR(layout.origin.x, c.origin.x, 1e-9);
    EXPECT_NEAR(layout.origin.y, c.origin.y, 1e-9);
  }
  // Where the menu has always stood at the design size, on its plan.
  const MenuLayout layout = menu_layout({1280, 720});
  const std::pair<Box, Rect> pinned[] = {
      {layout.mode, {40, 184, 400, 64}},        {layout.map, {40, 298, 400, 64}},
      {layout.previews[2], {278, 376, 60, 90}}, {layout.records[2], {500, 320, 400, 58}},
      {layout.audio, {40, 498, 270, 72}},       {layout.settings, {322, 498, 118, 72}},
      {layout.play, {500, 492, 400, 84}},
  };
  for (const auto& [box, want] : pinned) {
    EXPECT_EQ(box.rect.x, want.x);
    EXPECT_EQ(box.rect.y, want.y);
    EXPECT_EQ(box.rect.w, want.w);
    EXPECT_EQ(box.rect.h, want.h);
  }
}

}  // namespace
}  // namespace game::menu_look
