// The menu's elements and where they stand. Everything but the backdrop is drawn on a
// 940x620 plan and scaled as one to fit the view, centred: scaled elements draw their text
// at the scaled size, so it stays crisp at any window size.
#include <algorithm>
#include <array>

#include "Game_world/scenes/main_menu.h"
#include "Game_world/scripts/artwork.h"
#include "Game_world/scripts/level_look.h"
#include "platform/core/button.h"
#include "platform/core/panel.h"
#include "platform/core/translate.h"

namespace game {
namespace {

using platform::Color;
using platform::tr;
using platform::Vec2;

constexpr Vec2 kPlan{940, 620};
constexpr Color kGold{232, 196, 110, 255};
constexpr Color kSelector{40, 52, 92, 255};
constexpr Color kRow{16, 20, 36, 210};
constexpr Color kCardFill{10, 12, 26, 200};
constexpr Vec2 kPreviewSize{60, 90};  // a card face at its 2:3 shape
constexpr platform::Micros kFadeMicros = 400'000;

// The audio line dims and comes back, so a toggle is seen even when the text reads alike.
platform::Animation fade() {
  platform::Animation animation;
  animation.length = kFadeMicros;
  animation.tracks = {platform::Track{"audio",
                                      platform::Property::Alpha,
                                      platform::Interpolation::Linear,
                                      {{0, 0.2}, {kFadeMicros, 1}}}};
  return animation;
}

}  // namespace

platform::Label& MainMenu::add_label(platform::Element& parent, std::string name, Vec2 size,
                                     Vec2 at, int text_size_px, std::string text) {
  auto& label = parent.add<platform::Label>(std::move(name), size, text_size_px);
  label.text = std::move(text);
  if (&parent == this) {
    planned_.push_back({&label, at});
  } else {
    label.position = at;
  }
  return label;
}

platform::Button& MainMenu::add_button(std::string name, Vec2 size, Vec2 at, Color color) {
  auto& button = add<platform::Button>(std::move(name), size);
  button.color = color;
  button.outline = kGold;
  planned_.push_back({&button, at});
  return button;
}

platform::Panel& MainMenu::add_panel(std::string name, Vec2 size, Vec2 at, Color color) {
  auto& panel = add<platform::Panel>(std::move(name), size, color);
  panel.corner_radius = 14;
  panel.filter = platform::InputFilter::Ignore;
  planned_.push_back({&panel, at});
  return panel;
}

// Two columns on a dark card: the selectors and the set's preview on the left, the records
// on the right, the audio line and Play below them.
void MainMenu::build() {
  backdrop_ = &add<platform::Image>("Backdrop", Vec2{});
  backdrop_->tint = look::kBackdropTint;
  backdrop_->set_path(artwork::kMenuBackdrop);
  add_panel("MenuCard", {kPlan.x, 500}, {0, 120}, kCardFill);
  auto& title = add_label(*this, "Title", {kPlan.x, 110}, {0, 0}, 84, "[center]Memory Run[center]");
  title.color = kGold;

  constexpr double kLeft = 40;
  constexpr double kRight = 500;
  constexpr double kTop = 150;
  add_label(*this, "ModeCaption", {400, 32}, {kLeft, kTop}, 22, tr("Difficulty")).color =
      look::kCaption;
  auto& mode_button = add_button("mode", {400, 64}, {kLeft, kTop + 34}, kSelector);
  mode_text_ = &add_label(mode_button, "mode_text", {400, 64}, {0, 0}, 32);
  mode_button.released.connect([this] { on_mode(); });

  add_label(*this, "MapCaption", {400, 32}, {kLeft, kTop + 114}, 22, tr("Map")).color =
      look::kCaption;
  auto& map_button = add_button("map", {400, 64}, {kLeft, kTop + 148}, kSelector);
  map_text_ = &add_label(map_button, "map_text", {400, 64}, {0, 0}, 32);
  map_button.released.connect([this] { on_map(); });
  for (std::size_t i = 0; i < previews_.size(); ++i) {
    const std::string name = i == 0 ? "map_preview" : "map_preview_" + std::to_string(i + 1);
    previews_[i] = &add<platform::Image>(name, kPreviewSize);
    planned_.push_back({previews_[i], {kLeft + 110 + 64.0 * static_cast<double>(i), kTop + 226}});
  }

  add_label(*this, "RecordsCaption", {400, 32}, {kRight, kTop}, 22, tr("Records")).color =
      look::kCaption;
  const std::array<std::pair<const char*, platform::Label**>, 3> records = {{
      {"easy", &high_score_easy_},
      {"medium", &high_score_medium_},
      {"hard", &high_score_hard_},
  }};
  double y = kTop + 34;
  for (const auto& [difficulty, label] : records) {
    const std::string name = std::string("highScore_") + difficulty;
    auto& row = add_panel(name, {400, 58}, {kRight, y}, kRow);
    add_label(row, "caption", {200, 58}, {24, 0}, 26, tr(difficulty)).color = look::kCaption;
    *label = &add_label(row, name, {160, 58}, {220, 0}, 32);
    (*label)->color = kGold;
    y += 68;
  }

  auto& audio = add_panel("audio", {270, 72}, {kLeft, kTop + 348}, kRow);
  audio_text_ = &add_label(audio, "audioText", {270, 72}, {0, 0}, 28);
  auto& settings = add_button("settings", {118, 72}, {kLeft + 282, kTop + 348}, kSelector);
  settings.text = tr("Sound");
  settings.text_size_px = 24;
  settings.released.connect([this] { on_settings(); });

  auto& play = add_button("Play", {400, 84}, {kRight, kTop + 342}, look::kGo);
  play.text = tr("Play");
  play.text_size_px = 42;
  play.outline = {255, 255, 255, 200};
  play.released.connect([this] { on_play(); });

  fade_ = &add<platform::Animator>("MenuFade");
  fade_->add_animation("fade", fade());
}

void MainMenu::lay_out(Vec2 viewport) {
  const platform::Rect shown = look::cover(viewport, artwork::kBackdropSize);
  backdrop_->position = {shown.x, shown.y};
  backdrop_->size = {shown.w, shown.h};
  // A small window shrinks the plan to fit inside a margin; a large one grows it with the
  // level screens, so the menu keeps its share of the view at every size above 1280x720.
  const double margin = 24;
  const double fit =
      std::min((viewport.x - 2 * margin) / kPlan.x, (viewport.y - 2 * margin) / kPlan.y);
  const double scale = fit < 1 ? fit : look::view_scale(viewport);
  const Vec2 origin{(viewport.x - kPlan.x * scale) / 2, (viewport.y - kPlan.y * scale) / 2};
  for (const auto& [element, at] : planned_) {
    element->position = {origin.x + at.x * scale, origin.y + at.y * scale};
    element->scale = {scale, scale};
  }
}

}  // namespace game
