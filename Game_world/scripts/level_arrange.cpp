// Where the level screen's elements stand for the current visible rectangle, and the
// animations that move them, whose keys depend on it and on the player's motion. Run when
// the screen is made, whenever the window changes size and when the motion changes; the
// cards go back where the deal's rule puts them for the new size, so the board stays
// centred. In calm motion the panels fade in and out where they rest, and the streak text
// where it stands.
#include "Game_world/scenes/card.h"
#include "Game_world/scripts/artwork.h"
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/level_look.h"
#include "Game_world/scripts/level_timing.h"

namespace game {
namespace {

using platform::Animation;
using platform::Interpolation;
using platform::Keyframe;
using platform::Micros;
using platform::Property;
using platform::Rect;
using platform::Track;
using platform::Vec2;

Track track(std::string target, Property property, Interpolation interpolation,
            std::vector<Keyframe> keys) {
  return Track{std::move(target), property, interpolation, std::move(keys)};
}

void place(platform::Element& element, Rect rect) { element.position = {rect.x, rect.y}; }

// The view darkens while a panel comes, and clears while it goes.
Track dim_fade(std::string dim, bool in) {
  constexpr Micros kEnd = timing::kPanelMoveMicros;
  return track(std::move(dim), Property::Alpha, Interpolation::Linear,
               in ? std::vector<Keyframe>{{0, 0}, {kEnd / 2, 1}}
                  : std::vector<Keyframe>{{kEnd / 2, 1}, {kEnd, 0}});
}

Track shown(std::string target, bool stays) {
  return track(std::move(target), Property::Visible, Interpolation::Discrete,
               stays ? std::vector<Keyframe>{{0, 1}}
                     : std::vector<Keyframe>{{0, 1}, {timing::kPanelMoveMicros, 0}});
}

// The pause panel's only way out of view is the last key of "pullup". A Resume just
// before the last tick starts "gameover" on the same animator while "pullup" still runs,
// and cuts it short before that key: so this animation takes the pause panel out itself.
Track hidden(std::string target) {
  return track(std::move(target), Property::Visible, Interpolation::Discrete, {{0, 0}});
}

// The game-over panel drops a little, lands with a small overshoot and fades in; it is
// shown before the animation starts, and the first key puts it where the drop begins.
Animation gameover(Vec2 rest, bool calm) {
  constexpr Micros kEnd = timing::kPanelMoveMicros;
  const double drop_px = calm ? 0 : 120;
  Animation animation;
  animation.length = kEnd;
  animation.tracks = {
      hidden("pause"),
      hidden("PauseDim"),
      shown("GameOver", true),
      shown("GameOverDim", true),
      dim_fade("GameOverDim", true),
      track("GameOver", Property::Alpha, Interpolation::EaseOut, {{0, 0}, {kEnd / 2, 1}}),
      track("GameOver", Property::PositionY, Interpolation::BackOut,
            {{0, rest.y - drop_px}, {kEnd, rest.y}}),
  };
  return animation;
}

// The pause panel comes down from above the view and lands; it goes back up there,
// gathering speed as it leaves. Calm, it fades in where it rests and out again.
Animation pause_panel_move(Vec2 rest, bool down, bool calm) {
  constexpr Micros kEnd = timing::kPanelMoveMicros;
  const double above = -look::kPausePanelSize.y - 8;  // its rim out of view too
  Animation animation;
  animation.length = kEnd;
  animation.tracks = {
      shown("pause", down),
      shown("PauseDim", down),
      dim_fade("PauseDim", down),
  };
  if (calm) {
    animation.tracks.push_back(
        track("pause", Property::PositionY, Interpolation::Discrete, {{0, rest.y}}));
    animation.tracks.push_back(dim_fade("pause", down));
  } else {
    animation.tracks.push_back(track("pause", Property::Alpha, Interpolation::Discrete, {{0, 1}}));
    animation.tracks.push_back(track("pause", Property::PositionY,
                                     down ? Interpolation::BackOut : Interpolation::EaseIn,
                                     {{0, down ? above : rest.y}, {kEnd, down ? rest.y : above}}));
  }
  return animation;
}

// The streak text rises a little as it comes in, holds, and fades where it stopped.
Animation fade_in_and_out(double rest_y, double rise_px) {
  constexpr Micros kEnd = timing::kFeedbackFadeMicros;
  Animation animation;
  animation.length = kEnd;
  animation.tracks = {
      track("feedBack", Property::Alpha, Interpolation::Linear,
            {{0, 0}, {kEnd / 5, 1}, {kEnd * 7 / 10, 1}, {kEnd, 0}}),
      track("feedBack", Property::PositionY, Interpolation::EaseOut,
            {{0, rest_y + rise_px}, {kEnd * 2 / 5, rest_y}}),
  };
  return animation;
}

void fit(platform::Label& label, Rect rect) {
  place(label, rect);
  label.size = {rect.w, rect.h};
}

void fit(platform::Button& button, Rect rect) {
  place(button, rect);
  button.size = {rect.w, rect.h};
}

void fit(platform::Panel& panel, Rect rect) {
  place(panel, rect);
  panel.size = {rect.w, rect.h};
}

}  // namespace

void Level::on_viewport_changed(Vec2 viewport) { lay_out(viewport); }

// The whole screen grows as one in a large window, so everything below is placed in view
// units; the backdrop, the dims and the cards all follow the scale of the root.
void Level::lay_out(Vec2 window) {
  const double grow = look::view_scale(window);
  scale = {grow, grow};
  const Vec2 viewport = look::scaled_view(window);
  const look::HudLayout layout = look::hud_layout(viewport);
  const Rect backdrop = look::cover(viewport, look::kBackdropSize);
  place(*decor_.backdrop, backdrop);
  decor_.backdrop->size = {backdrop.w, backdrop.h};
  const Rect view{0, 0, viewport.x, viewport.y};
  for (platform::Panel* whole : {decor_.pause_dim, decor_.game_over_dim}) {
    fit(*whole, view);
  }
  fit(*decor_.mat, layout.mat);
  fit(*decor_.score_pill, layout.score_pill);
  fit(*decor_.score_caption, layout.score_caption);
  fit(*score_, layout.score);
  fit(*decor_.timer_pill, layout.timer_pill);
  fit(*count_down_, layout.count_down);
  place(*time_bar_, layout.time_bar);
  time_bar_->size = {layout.time_bar.w, layout.time_bar.h};
  fit(*feed_back_, layout.feed_back);
  feed_back_->text_size_px = layout.feed_back_text_px;
  feed_back_->backing_margin = layout.feed_back_margin_px;
  fit(*pause_button_, layout.pause);
  platform::Button* const power_ups[] = {add_time_, time_freeze_, eye_spy_};
  for (std::size_t i = 0; i < layout.power_ups.size(); ++i) {
    fit(*power_ups[i], layout.power_ups[i]);
    power_ups[i]->icon_above = layout.power_up_icon_above;
    power_ups[i]->text_size_px = layout.power_up_text_px;
  }
  const Vec2 panel_at{layout.panel.x, layout.panel.y};
  // A panel on its way keeps moving: its animation sets its height at the next step.
  place(*pause_panel_, layout.panel);
  place(*game_over_, layout.panel);
  const bool calm = platform().motion() == platform::Motion::Calm;
  gui_anim_->add_animation("gameover", gameover(panel_at, calm));
  gui_anim_->add_animation("dropdown", pause_panel_move(panel_at, true, calm));
  gui_anim_->add_animation("pullup", pause_panel_move(panel_at, false, calm));
  feedback_anim_->add_animation(
      "fade", fade_in_and_out(layout.feed_back.y, calm ? 0 : layout.feed_back_rise_px));
  options_->lay_out(viewport, 1);
  leave_->lay_out(viewport, 1);
  for (Card* card : dealt_) {
    card->position = look::card_centre(viewport, card->index / COL, card->index % COL);
  }
}

}  // namespace game
