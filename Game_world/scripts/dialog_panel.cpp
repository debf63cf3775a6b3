#include "Game_world/scripts/dialog_panel.h"

#include <algorithm>

#include "Game_world/scripts/look.h"
#include "platform/core/platform.h"

namespace game {
namespace {

using platform::Animation;
using platform::Interpolation;
using platform::Micros;
using platform::Property;
using platform::Track;
using platform::Vec2;

constexpr Micros kComeMicros = 250'000;
constexpr Micros kGoMicros = 200'000;
constexpr Micros kFadeMicros = 150'000;  // calm: in place, a little quicker
constexpr double kDropPx = 40;
constexpr double kMarginPx = 16;  // kept free round it in a small view
// The dim reaches this far past the view, so the panel's drop never shows its edge.
constexpr double kDimOverhangPx = kDropPx + 8;

Animation coming(Vec2 rest, bool calm) {
  const Micros end = calm ? kFadeMicros : kComeMicros;
  Animation animation;
  animation.length = end;
  animation.tracks = {
      {"", Property::Visible, Interpolation::Discrete, {{0, 1}}},
      {"", Property::Alpha, Interpolation::EaseOut, {{0, 0}, {end, 1}}},
  };
  if (!calm) {
    animation.tracks.push_back(
        {"", Property::PositionY, Interpolation::EaseOut, {{0, rest.y - kDropPx}, {end, rest.y}}});
  }
  return animation;
}

Animation going(Vec2 rest, bool calm) {
  const Micros end = calm ? kFadeMicros : kGoMicros;
  Animation animation;
  animation.length = end;
  animation.tracks = {
      {"", Property::Visible, Interpolation::Discrete, {{0, 1}, {end, 0}}},
      {"", Property::Alpha, Interpolation::EaseIn, {{0, 1}, {end, 0}}},
  };
  if (!calm) {
    animation.tracks.push_back(
        {"", Property::PositionY, Interpolation::EaseIn, {{0, rest.y}, {end, rest.y - kDropPx}}});
  }
  return animation;
}

}  // namespace

DialogPanel::DialogPanel(std::string name, Vec2 size, platform::Color rim)
    : Panel(std::move(name), size, look::kPanel) {
  corner_radius = 20;
  outline = rim;
  // A way out of a paused board, so it answers under the screen pause.
  pause_mode = platform::PauseMode::Always;
  set_visible(false);
  // Under the panel, and taking every press that misses it.
  dim_ = &add<platform::Panel>("dim", Vec2{}, look::kDim);
  dim_->z = -1;
  animator_ = &add<platform::Animator>("Anim");
}

void DialogPanel::on_attached() { refresh_motion(); }

platform::Label& DialogPanel::add_label(std::string name, platform::Rect box, int text_px) {
  auto& label = add<platform::Label>(std::move(name), Vec2{box.w, box.h}, text_px);
  label.position = {box.x, box.y};
  return label;
}

platform::Button& DialogPanel::add_button(std::string name, platform::Rect box, int text_px,
                                          platform::Color color) {
  auto& button = add<platform::Button>(std::move(name), Vec2{box.w, box.h});
  button.position = {box.x, box.y};
  button.text_size_px = text_px;
  button.color = color;
  button.outline = outline;
  return button;
}

void DialogPanel::open() {
  open_ = true;
  filter = platform::InputFilter::Stop;
  animator_->play("come");
}

void DialogPanel::close() {
  if (!open_) return;
  open_ = false;
  // No longer a panel on top while it fades: the highlight goes back to the opener now.
  filter = platform::InputFilter::Ignore;
  animator_->play("go");
}

void DialogPanel::lay_out(Vec2 view, double grow) {
  const Vec2 units{view.x / grow, view.y / grow};
  const double fit =
      std::min({1.0, (units.x - 2 * kMarginPx) / size.x, (units.y - 2 * kMarginPx) / size.y});
  const double factor = grow * fit;
  scale = {factor, factor};
  rest_ = {(view.x - size.x * factor) / 2, (view.y - size.y * factor) / 2};
  position = rest_;
  dim_->position = {-rest_.x / factor, -rest_.y / factor - kDimOverhangPx};
  dim_->size = {view.x / factor, view.y / factor + 2 * kDimOverhangPx};
  refresh_motion();
}

void DialogPanel::refresh_motion() {
  if (!attached()) return;
  const bool calm = platform().motion() == platform::Motion::Calm;
  animator_->add_animation("come", coming(rest_, calm));
  animator_->add_animation("go", going(rest_, calm));
}

}  // namespace game
