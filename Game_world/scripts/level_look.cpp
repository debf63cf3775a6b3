#include "Game_world/scripts/level_look.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
constexpr double kFeedBackWidthPx = 480;
constexpr double kFeedBackRisePx = 10;
constexpr int kFeedBackTextPx = 34;
constexpr int kFeedBackSmallestPx = 14;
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

// The streak text's plate: a line of the font (ascender to descender, a little more than
// the size) and its margin above and below.
double feed_back_margin(int text_px) { return std::round(text_px * 0.2); }
double feed_back_plate(int text_px) {
  return std::ceil(text_px * 1.17) + 2 * feed_back_margin(text_px);
}

// The streak text goes between the timer and the mat where that band holds its plate and
// its rise, else in the band under the mat, as large as that band allows. Either way no
// part of it, rising or at rest, lies over the board.
void place_feed_back(HudLayout& layout, Vec2 viewport) {
  const double x = viewport.x / 2 - kFeedBackWidthPx / 2;
  const double above_top = layout.timer_pill.y + layout.timer_pill.h + 4;
  const double above_bottom = layout.mat.y - kGapPx / 2;
  const double full = feed_back_plate(kFeedBackTextPx);
  if (above_bottom - above_top >= full + kFeedBackRisePx) {
    layout.feed_back = {x, above_bottom - kFeedBackRisePx - full, kFeedBackWidthPx, full};
    layout.feed_back_rise_px = kFeedBackRisePx;
    layout.feed_back_text_px = kFeedBackTextPx;
    layout.feed_back_margin_px = feed_back_margin(kFeedBackTextPx);
    return;
  }
  const double below_top = layout.mat.y + layout.mat.h + 3;
  const double room = viewport.y - 2 - below_top;
  int text_px = kFeedBackTextPx;
  while (text_px > kFeedBackSmallestPx && feed_back_plate(text_px) > room) --text_px;
  const double plate = feed_back_plate(text_px);
  layout.feed_back = {x, below_top, kFeedBackWidthPx, plate};
  layout.feed_back_rise_px = std::clamp(room - plate, 0.0, kFeedBackRisePx);
  layout.feed_back_text_px = text_px;
  layout.feed_back_margin_px = feed_back_margin(text_px);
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

Color streak_text(std::string_view map) {
  const Color base = accent(map);
  const auto lift = [](std::uint8_t channel) {
    return static_cast<std::uint8_t>(std::lround(channel + (255 - channel) * 0.5));
  };
  return {lift(base.r), lift(base.g), lift(base.b), 255};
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

}  // namespace game::look
