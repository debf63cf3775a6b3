#include "Game_world/scripts/options_panel.h"

#include "Game_world/scripts/languages.h"
#include "Game_world/scripts/look.h"
#include "platform/core/platform.h"
#include "platform/core/translate.h"

namespace game {
namespace {

using platform::Rect;
using platform::tr;
using platform::tr_noop;

constexpr platform::Vec2 kSize{640, 496};
constexpr double kRowTop = 100;
constexpr double kRowStep = 76;
constexpr double kRowH = 60;
constexpr double kCaptionX = 32;
constexpr double kCaptionW = 236;
constexpr double kControlX = 280;
constexpr double kControlW = 328;
constexpr double kStepW = 60;  // the volume's − and +
constexpr double kBarH = 28;
constexpr int kCaptionPx = 26;
constexpr int kChoicePx = 24;
constexpr platform::Color kChoice{40, 52, 92, 255};

}  // namespace

OptionsPanel::OptionsPanel(platform::Color rim) : DialogPanel(kOptionsName, kSize, rim) {
  texts_.bind(add_label("Title", {20, 20, kSize.x - 40, 60}, 40).text, tr_noop("Options"),
              "[center]", "[/center]");
  add_volume_row(kRowTop);
  // TRANSLATORS: the options panel's captions, each before its control: how much the view
  // moves ("Full" or "Calm"), whether the window fills the screen, the texts' language.
  motion_ = &add_choice("motion", tr_noop("Motion"), kRowTop + kRowStep);
  fullscreen_ = &add_choice("fullscreen", tr_noop("Fullscreen"), kRowTop + 2 * kRowStep);
  language_ = &add_choice("language", tr_noop("Language"), kRowTop + 3 * kRowStep);
  // At the controls' end, so Up from it is the last of them.
  auto& back = add_button("back", {kControlX + kControlW - 200, kSize.y - 84, 200, kRowH}, 30,
                          look::kNeutral);
  texts_.bind(back.text, tr_noop("Back"));

  motion_->released.connect([this] {
    const bool calm = platform().motion() == platform::Motion::Calm;
    platform().set_motion(calm ? platform::Motion::Full : platform::Motion::Calm);
  });
  fullscreen_->released.connect([this] { platform().set_fullscreen(!platform().fullscreen()); });
  language_->released.connect(
      [this] { platform().set_language(next_language(platform().preferences().language)); });
  back.released.connect([this] { close(); });
}

void OptionsPanel::add_volume_row(double y) {
  texts_.bind(add_label("volume_caption", {kCaptionX, y, kCaptionW, kRowH}, kCaptionPx).text,
              tr_noop("Volume"));
  volume_down_ = &add_button("volume_down", {kControlX, y, kStepW, kRowH}, 34, kChoice);
  auto& up =
      add_button("volume_up", {kControlX + kControlW - kStepW, y, kStepW, kRowH}, 34, kChoice);
  volume_down_->text = "\u2212";  // a minus sign, as wide as the plus
  up.text = std::string("+");
  const Rect bar{kControlX + kStepW + 12, y + (kRowH - kBarH) / 2, kControlW - 2 * kStepW - 24,
                 kBarH};
  volume_ = &add<platform::Slider>("volume", platform::Vec2{bar.w, bar.h});
  volume_->position = {bar.x, bar.y};
  volume_->step = platform::kVolumeStep;
  volume_->back = look::kBarBack;
  volume_->fill = look::kBarFill;
  // The number at the caption's end, where no fill runs under it.
  volume_value_ =
      &add_label("volume_value", {kCaptionX + kCaptionW - 64, y, 64, kRowH}, kCaptionPx);
  volume_value_->color = look::kCaption;
  volume_down_->released.connect(
      [this] { platform().set_volume(platform().preferences().volume - platform::kVolumeStep); });
  up.released.connect(
      [this] { platform().set_volume(platform().preferences().volume + platform::kVolumeStep); });
  volume_->changed.connect(
      [this](double value) { platform().set_volume(static_cast<int>(value)); });
}

platform::Button& OptionsPanel::add_choice(const char* name, const char* caption, double y) {
  texts_.bind(
      add_label(std::string(name) + "_caption", {kCaptionX, y, kCaptionW, kRowH}, kCaptionPx).text,
      caption);
  return add_button(name, {kControlX, y, kControlW, kRowH}, kChoicePx, kChoice);
}

void OptionsPanel::on_attached() {
  DialogPanel::on_attached();
  refresh();
}

void OptionsPanel::refresh() {
  if (!attached()) return;
  texts_.retranslate();
  const platform::Preferences& chosen = platform().preferences();
  volume_->value = chosen.volume;
  volume_value_->text = "[center]" + std::to_string(chosen.volume) + "[/center]";
  // TRANSLATORS: the two kinds of motion: everything moves, or only what tells the player
  // something (a card still turns; the view no longer shakes).
  motion_->text = platform().motion() == platform::Motion::Calm ? tr("Calm") : tr("Full");
  // TRANSLATORS: fullscreen, switched on or off.
  fullscreen_->text = platform().fullscreen() ? tr("On") : tr("Off");
  language_->text = language_name(chosen.language);
  refresh_motion();
}

}  // namespace game
