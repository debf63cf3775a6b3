// The menu's elements, placed where main_menu_look puts them. Everything but the backdrop
// is drawn on the plan and scaled as one: scaled elements draw their text at the scaled
// size, so it stays crisp at any window size.
#include <algorithm>
#include <array>

#include "Game_world/scenes/card.h"
#include "Game_world/scenes/main_menu.h"
#include "Game_world/scenes/main_menu_look.h"
#include "Game_world/scripts/artwork.h"
#include "Game_world/scripts/look.h"
#include "platform/core/button.h"
#include "platform/core/panel.h"
#include "platform/core/translate.h"

namespace game {
namespace {

using platform::Color;
using platform::tr_noop;
using platform::Vec2;

constexpr Color kGold{232, 196, 110, 255};
constexpr Color kSelector{40, 52, 92, 255};
constexpr Color kRow{16, 20, 36, 210};
constexpr Color kCardFill{10, 12, 26, 200};
constexpr platform::Micros kFadeMicros = 400'000;

Vec2 size_of(const platform::Rect& rect) { return {rect.w, rect.h}; }
Vec2 corner_of(const platform::Rect& rect) { return {rect.x, rect.y}; }

// A label over the whole of the box's part, in the part's own units, at the box's text size.
menu_look::Box filling(const menu_look::Box& box) {
  // The selector's box of 400 by 64 on the plan becomes {0, 0, 400, 64} with its text size kept,
  // so the label covers its button wherever that stands.
  return {{0, 0, box.rect.w, box.rect.h}, box.text_px};
}

// The audio line dims and comes back, so a toggle is seen even when the text reads alike.
platform::Animation fade() {
  platform::Animation animation;
  animation.length = kFadeMicros;
  // The track finds its target by name, which must stay that of the "audio" panel added in build.
  // Alpha drops to 0.2 at once and climbs back to 1 over 400 ms.
  animation.tracks = {platform::Track{"audio",
                                      platform::Property::Alpha,
                                      platform::Interpolation::Linear,
                                      {{0, 0.2}, {kFadeMicros, 1}}}};
  return animation;
}

}  // namespace

// The parent decides what the box means. On the menu itself it is a place on the plan, kept in
// planned_ for lay_out to scale; inside a button or panel it is a fixed offset in that parent's
// units, and the label moves and scales with it.
platform::Label& MainMenu::add_label(platform::Element& parent, std::string name,
                                     const menu_look::Box& box, std::string text) {
  auto& label = parent.add<platform::Label>(std::move(name), size_of(box.rect), box.text_px);
  label.text = std::move(text);
  if (&parent == this) {
    planned_.push_back({&label, corner_of(box.rect)});
  } else {
    label.position = corner_of(box.rect);
  }
  return label;
}

platform::Button& MainMenu::add_button(std::string name, const menu_look::Box& box, Color color) {
  auto& button = add<platform::Button>(std::move(name), size_of(box.rect));
  button.color = color;
  button.outline = kGold;
  button.text_size_px = box.text_px;
  // Only the place on the plan is noted here; lay_out sets the real position. planned_ holds bare
  // pointers, so an element listed there must stay a child for as long as the menu lays itself
  // out.
  planned_.push_back({&button, corner_of(box.rect)});
  return button;
}

// A selector shows it steps round its choices; the marks only show, the whole button is
// still the one place to press.
void MainMenu::add_marks(platform::Button& selector, const menu_look::MenuLayout& plan) {
  const std::array<std::pair<const char*, const char*>, 2> marks{{
      {"ChevronLeft", artwork::kChevronLeft},
      {"ChevronRight", artwork::kChevronRight},
  }};
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // These boxes are in the selector's own units: in a button of 400 by 64 the 40-pixel marks
    // stand at x 10 and x 350, both at y 12. As children they need no entry in planned_.
    const menu_look::Box& box = plan.marks[i];
    auto& mark = selector.add<platform::Image>(marks[i].first, size_of(box.rect));
    mark.position = corner_of(box.rect);
    mark.set_path(marks[i].second);
  }
}

platform::Panel& MainMenu::add_panel(std::string name, const platform::Rect& rect, Color color) {
  auto& panel = add<platform::Panel>(std::move(name), size_of(rect), color);
  panel.corner_radius = 14;
  panel.filter = platform::InputFilter::Ignore;
  planned_.push_back({&panel, corner_of(rect)});
  return panel;
}

void MainMenu::build() {
  // Any viewport would do here: build takes only the plan's boxes, which are constant, while the
  // scale, origin and backdrop that depend on the window are left to lay_out.
  const menu_look::MenuLayout plan = menu_look::menu_layout(platform().viewport());
  // Made without a size and kept out of planned_, since it covers the window instead of following
  // the plan; lay_out gives it both place and size.
  backdrop_ = &add<platform::Image>("Backdrop", Vec2{});
  backdrop_->tint = look::kBackdropTint;
  backdrop_->set_path(artwork::kMenuBackdrop);
  add_panel("MenuCard", plan.card.rect, kCardFill);
  add_label(*this, "Title", plan.title, "[center]Memory Run[center]").color = kGold;

  auto& mode_caption = add_label(*this, "ModeCaption", plan.mode_caption);
  texts_.bind(mode_caption.text, tr_noop("Difficulty"));
  mode_caption.color = look::kCaption;
  auto& mode_button = add_button("mode", plan.mode, kSelector);
  add_marks(mode_button, plan);
  // Not bound to texts_, because its message changes with the choice: start, on_mode and
  // on_preferences_changed write it.
  mode_text_ = &add_label(mode_button, "mode_text", filling(plan.mode));
  mode_button.released.connect([this] { on_mode(); });

  auto& map_caption = add_label(*this, "MapCaption", plan.map_caption);
  texts_.bind(map_caption.text, tr_noop("Map"));
  map_caption.color = look::kCaption;
  auto& map_button = add_button("map", plan.map, kSelector);
  add_marks(map_button, plan);
  map_text_ = &add_label(map_button, "map_text", filling(plan.map));
  map_button.released.connect([this] { on_map(); });
  for (std::size_t i = 0; i < previews_.size(); ++i) {
    const std::string name = i == 0 ? "map_preview" : "map_preview_" + std::to_string(i + 1);
    previews_[i] = &add<platform::Image>(name, size_of(plan.previews[i].rect));
    // The card's rounding shrinks with the picture: 10 * 60 / 136 gives about 4.4 for a preview 60
    // wide.
    previews_[i]->corner_radius = kCardCornerPx * plan.previews[i].rect.w / kCardWidthPx;
    planned_.push_back({previews_[i], corner_of(plan.previews[i].rect)});
  }

  auto& records_caption = add_label(*this, "RecordsCaption", plan.records_caption);
  texts_.bind(records_caption.text, tr_noop("Records"));
  records_caption.color = look::kCaption;
  // Each difficulty word serves both as part of the element names and as the caption's message, so
  // "easy" makes the row highScore_easy, with a value label of the same name inside. The second
  // half points at the member that the loop fills in for start to write to.
  const std::array<std::pair<const char*, platform::Label**>, 3> records = {{
      {"easy", &high_score_easy_},
      {"medium", &high_score_medium_},
      {"hard", &high_score_hard_},
  }};
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& [difficulty, label] = records[i];
    const std::string name = std::string("highScore_") + difficulty;
    auto& row = add_panel(name, plan.records[i].rect, kRow);
    auto& caption = add_label(row, "caption", plan.record_caption);
    texts_.bind(caption.text, difficulty);
    caption.color = look::kCaption;
    *label = &add_label(row, name, plan.record_value);
    (*label)->color = kGold;
  }

  auto& audio = add_panel("audio", plan.audio.rect, kRow);
  audio_text_ = &add_label(audio, "audioText", filling(plan.audio));
  auto& settings = add_button("settings", plan.settings, kSelector);
  texts_.bind(settings.text, tr_noop("Sound"));
  settings.released.connect([this] { on_settings(); });

  auto& play = add_button("Play", plan.play, look::kGo);
  texts_.bind(play.text, tr_noop("Play"));
  play.outline = {255, 255, 255, 200};
  play.released.connect([this] { on_play(); });

  options_button_ = &add_button("Options", plan.options, kSelector);
  texts_.bind(options_button_->text, tr_noop("Options"));
  // options_ is read when the button is released, not when the handler is connected, so the panel
  // may be made further down.
  options_button_->released.connect([this] { options_->open(); });
  auto& quit = add_button("Quit", plan.quit, kSelector);
  // TRANSLATORS: on the menu: ends the game, as closing its window does.
  texts_.bind(quit.text, tr_noop("Quit"));
  quit.released.connect([this] { platform().request_quit(); });
  options_ = &add<OptionsPanel>(kGold);
  options_->layer = 1;  // over every part of the menu

  fade_ = &add<platform::Animator>("MenuFade");
  // on_settings plays the animation by this same name.
  fade_->add_animation("fade", fade());
}

// Needs build to have run, as it follows the pointers set there. Every place is worked out afresh
// from the plan and not from the last position, so repeated resizing adds up no error.
void MainMenu::lay_out(Vec2 viewport) {
  const menu_look::MenuLayout layout = menu_look::menu_layout(viewport);
  backdrop_->position = corner_of(layout.backdrop);
  backdrop_->size = size_of(layout.backdrop);
  for (const auto& [element, at] : planned_) {
    element->position = layout.placed(at);
    element->scale = {layout.scale, layout.scale};
  }
  // The panel is not on the plan and takes the view's own scale; layout.scale differs from it when
  // the window is too small for the plan and its margins.
  options_->lay_out(viewport, look::view_scale(viewport));
}

}  // namespace game
