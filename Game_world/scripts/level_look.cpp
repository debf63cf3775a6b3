#include "Game_world/scripts/level_look.h"

#include <algorithm>

#include "Game_world/scenes/card.h"

namespace game::look {
namespace {

constexpr double kMarginPx = 12;  // from the window's edge
constexpr double kGapPx = 10;     // from the board
constexpr double kMatPadPx = 10;
constexpr double kRowPx = 56;  // the top row: score, timer, pause; touch-sized
constexpr Vec2 kScorePill{150, kRowPx};
constexpr Vec2 kTimerPill{380, kRowPx};
constexpr Vec2 kPauseButton{140, kRowPx};
constexpr Vec2 kFeedBack{480, 44};
constexpr double kFeedBackRisePx = 14;
constexpr int kFeedBackTextPx = 36;
// Power-ups beside their labels where the column is wide, over them where it is not.
constexpr Vec2 kWidePowerUp{176, 60};
constexpr Vec2 kNarrowPowerUp{100, 84};
constexpr double kPowerUpGapPx = 12;

Rect board_rect(Vec2 viewport) {
  const Vec2 first = card_centre(viewport, 0, 0);
  const Vec2 last = card_centre(viewport, 1, 3);
  return {first.x - kCardWidthPx / 2, first.y - kCardHeightPx / 2, last.x - first.x + kCardWidthPx,
          last.y - first.y + kCardHeightPx};
}

// The streak text goes under the timer where the band above the board leaves room for it
// and its rise, else under the board.
void place_feed_back(HudLayout& layout, Vec2 viewport) {
  const double x = viewport.x / 2 - kFeedBack.x / 2;
  const double above_top = layout.timer_pill.y + layout.timer_pill.h + 4;
  const double above_bottom = layout.board.y - kGapPx;
  if (above_bottom - above_top >= kFeedBack.y + kFeedBackRisePx) {
    layout.feed_back = {x, above_bottom - kFeedBack.y - kFeedBackRisePx, kFeedBack.x, kFeedBack.y};
    layout.feed_back_rise_px = kFeedBackRisePx;
    layout.feed_back_text_px = kFeedBackTextPx;
    return;
  }
  const double below_top = layout.board.y + layout.board.h + kGapPx / 2;
  const double room = viewport.y - below_top - 2;
  const double height = std::clamp(room - 10, 24.0, kFeedBack.y);
  layout.feed_back = {x, below_top, kFeedBack.x, height};
  layout.feed_back_rise_px = std::clamp(room - height, 0.0, kFeedBackRisePx);
  layout.feed_back_text_px = std::min(kFeedBackTextPx, static_cast<int>(height) - 6);
}

void place_power_ups(HudLayout& layout, Vec2 viewport) {
  const double column = viewport.x - kMarginPx - (layout.board.x + layout.board.w + kGapPx);
  const bool wide = column >= kWidePowerUp.x;
  const Vec2 size =
      wide ? kWidePowerUp : Vec2{std::min(kNarrowPowerUp.x, column), kNarrowPowerUp.y};
  const double stack = 3 * size.y + 2 * kPowerUpGapPx;
  double y = layout.board.y + (layout.board.h - stack) / 2;
  for (Rect& button : layout.power_ups) {
    button = {viewport.x - kMarginPx - size.x, y, size.x, size.y};
    y += size.y + kPowerUpGapPx;
  }
  layout.power_up_icon_above = !wide;
  layout.power_up_text_px = wide ? 24 : 17;
}

}  // namespace

Color accent(std::string_view map) {
  if (map == "lava") return {236, 112, 48, 255};
  if (map == "water") return {56, 150, 226, 255};
  if (map == "ice") return {120, 204, 236, 255};
  if (map == "air") return {150, 160, 236, 255};
  return {104, 190, 96, 255};  // forest, and the unrecorded board
}

double view_scale(Vec2 window) {
  return std::max(1.0, std::min(window.x / kDesignView.x, window.y / kDesignView.y));
}

Vec2 scaled_view(Vec2 window) {
  const double scale = view_scale(window);
  return {window.x / scale, window.y / scale};
}

Vec2 card_centre(Vec2 viewport, int row, int col) {
  return {viewport.x / 2 - 220 + 150.0 * col, viewport.y / 2 - 100 + 250.0 * row};
}

HudLayout hud_layout(Vec2 viewport) {
  HudLayout layout;
  layout.board = board_rect(viewport);
  const Rect& board = layout.board;
  layout.mat = {board.x - kMatPadPx, board.y - kMatPadPx, board.w + 2 * kMatPadPx,
                board.h + 2 * kMatPadPx};
  layout.score_pill = {kMarginPx, kMarginPx, kScorePill.x, kScorePill.y};
  layout.score_caption = {layout.score_pill.x, layout.score_pill.y + 3, kScorePill.x, 18};
  layout.score = {layout.score_pill.x, layout.score_pill.y + 19, kScorePill.x, kRowPx - 21};
  layout.timer_pill = {viewport.x / 2 - kTimerPill.x / 2, kMarginPx, kTimerPill.x, kTimerPill.y};
  const Rect& timer = layout.timer_pill;
  layout.count_down = {timer.x, timer.y + 2, timer.w, 34};
  layout.time_bar = {timer.x + 18, timer.y + 38, timer.w - 36, 10};
  layout.pause = {viewport.x - kMarginPx - kPauseButton.x, kMarginPx, kPauseButton.x,
                  kPauseButton.y};
  place_feed_back(layout, viewport);
  place_power_ups(layout, viewport);
  layout.panel = {(viewport.x - kPanelSize.x) / 2, (viewport.y - kPanelSize.y) / 2, kPanelSize.x,
                  kPanelSize.y};
  return layout;
}

Rect cover(Vec2 view, Vec2 image) {
  const double scale = std::max(view.x / image.x, view.y / image.y);
  const Vec2 size{image.x * scale, image.y * scale};
  return {(view.x - size.x) / 2, (view.y - size.y) / 2, size.x, size.y};
}

}  // namespace game::look
