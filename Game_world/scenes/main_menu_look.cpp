#include "Game_world/scenes/main_menu_look.h"

#include <algorithm>

#include "Game_world/scripts/look.h"

namespace game::menu_look {
namespace {

constexpr double kMarginPx = 24;  // kept free round the plan in a small window
constexpr double kTitleH = 110;
constexpr double kCardTop = 120;  // a little under the title
constexpr double kLeft = 40;      // the two columns, and the top of both
constexpr double kRight = 500;
constexpr double kTop = 150;
constexpr double kColumnW = 400;
constexpr double kCaptionH = 32;
constexpr double kCaptionGap = 2;  // from a caption to what it names
constexpr double kSelectorH = 64;
constexpr double kGroupGap = 16;  // between the difficulty and the map
constexpr double kMark = 40;      // a selector's chevrons, square
constexpr double kMarkInset = 10;
constexpr Vec2 kPreview{60, 90};  // a card face at its 2:3 shape
constexpr double kPreviewInset = 110;
constexpr double kPreviewStep = 64;
constexpr double kPreviewGap = 14;  // under the map selector
constexpr double kRowH = 58;
constexpr double kRowGap = 10;
constexpr double kAudioGap = 32;  // from the previews to the audio line
constexpr Vec2 kAudio{270, 72};
constexpr double kSettingsGap = 12;
constexpr Vec2 kPlay{kColumnW, 84};
constexpr double kSideGap = 10;  // between Options and Quit
constexpr double kSideH = 56;

Rect below(const Rect& above, double gap, Vec2 size) {
  return {above.x, above.y + above.h + gap, size.x, size.y};
}

void plan_left(MenuLayout& layout) {
  layout.mode_caption = {{kLeft, kTop, kColumnW, kCaptionH}, 22};
  layout.mode = {below(layout.mode_caption.rect, kCaptionGap, {kColumnW, kSelectorH}), 32};
  layout.map_caption = {below(layout.mode.rect, kGroupGap, {kColumnW, kCaptionH}), 22};
  layout.map = {below(layout.map_caption.rect, kCaptionGap, {kColumnW, kSelectorH}), 32};
  const double mark_y = (kSelectorH - kMark) / 2;
  layout.marks = {Box{{kMarkInset, mark_y, kMark, kMark}},
                  Box{{kColumnW - kMarkInset - kMark, mark_y, kMark, kMark}}};
  const double preview_y = layout.map.rect.y + layout.map.rect.h + kPreviewGap;
  for (std::size_t i = 0; i < layout.previews.size(); ++i) {
    const double x = kLeft + kPreviewInset + kPreviewStep * static_cast<double>(i);
    layout.previews[i] = {{x, preview_y, kPreview.x, kPreview.y}};
  }
  const Rect& preview = layout.previews[0].rect;
  layout.audio = {{kLeft, preview.y + preview.h + kAudioGap, kAudio.x, kAudio.y}, 28};
  const Rect& audio = layout.audio.rect;
  const double settings_x = audio.x + audio.w + kSettingsGap;
  layout.settings = {{settings_x, audio.y, kLeft + kColumnW - settings_x, audio.h}, 24};
}

// The records' rows under their caption, and Play centred on the audio line beside them.
void plan_right(MenuLayout& layout) {
  layout.records_caption = {{kRight, kTop, kColumnW, kCaptionH}, 22};
  double y = kTop + kCaptionH + kCaptionGap;
  for (Box& row : layout.records) {
    row = {{kRight, y, kColumnW, kRowH}};
    y += kRowH + kRowGap;
  }
  // The caption reads from the left, so its box may run under the value's, centred in
  // what is left of the row: only its text must end before that.
  layout.record_caption = {{24, 0, 200, kRowH}, 26};
  layout.record_value = {{220, 0, 160, kRowH}, 32};
  const Rect& audio = layout.audio.rect;
  layout.play = {{kRight, audio.y + (audio.h - kPlay.y) / 2, kPlay.x, kPlay.y}, 42};
  // Centred in the gap the records leave above Play.
  const Rect& last = layout.records.back().rect;
  const double gap_top = last.y + last.h;
  const double side_y = gap_top + (layout.play.rect.y - gap_top - kSideH) / 2;
  const double w = (kColumnW - kSideGap) / 2;
  layout.options = {{kRight, side_y, w, kSideH}, 26};
  layout.quit = {{kRight + w + kSideGap, side_y, w, kSideH}, 26};
}

}  // namespace

MenuLayout menu_layout(Vec2 viewport) {
  MenuLayout layout;
  const double fit =
      std::min((viewport.x - 2 * kMarginPx) / kPlan.x, (viewport.y - 2 * kMarginPx) / kPlan.y);
  layout.scale = fit < 1 ? fit : look::view_scale(viewport);
  layout.origin = {(viewport.x - kPlan.x * layout.scale) / 2,
                   (viewport.y - kPlan.y * layout.scale) / 2};
  layout.backdrop = look::cover(viewport, look::kBackdropSize);
  layout.title = {{0, 0, kPlan.x, kTitleH}, 84};
  layout.card = {{0, kCardTop, kPlan.x, kPlan.y - kCardTop}};
  plan_left(layout);
  plan_right(layout);
  return layout;
}

}  // namespace game::menu_look
