/*
 * Lays out a fixed-size question with two answers, where Yes only emits a signal and No closes the
 * panel, and binds each text so that refresh() can translate it again.
 */
#include "Game_world/scripts/confirm_panel.h"

#include "Game_world/scripts/look.h"
#include "platform/core/translate.h"

namespace game {
namespace {

using platform::tr_noop;

constexpr platform::Vec2 kSize{520, 272};
constexpr double kButtonW = 180;
constexpr double kButtonH = 60;
constexpr double kButtonGap = 24;

}  // namespace

ConfirmPanel::ConfirmPanel(std::string name, const char* title, const char* note,
                           platform::Color rim)
    : DialogPanel(std::move(name), kSize, rim) {
  texts_.bind(add_label("Title", {20, 24, kSize.x - 40, 56}, 32).text, title, "[center]",
              "[/center]");
  auto& line = add_label("Note", {20, 92, kSize.x - 40, 64}, 22);
  texts_.bind(line.text, note, "[center]", "[/center]");
  line.color = look::kCaption;
  // Centres the pair of buttons: (520 - 2 * 180 - 24) / 2 = 68 units stay free on either side, and
  // No starts at 68 + 180 + 24 = 272.
  const double left = (kSize.x - 2 * kButtonW - kButtonGap) / 2;
  const double y = kSize.y - kButtonH - 32;
  auto& accept = add_button("Yes", {left, y, kButtonW, kButtonH}, 30, look::kNeutral);
  no_ = &add_button("No", {left + kButtonW + kButtonGap, y, kButtonW, kButtonH}, 30, look::kGo);
  // TRANSLATORS: the answers to a question before a step that cannot be undone.
  texts_.bind(accept.text, tr_noop("Yes"));
  texts_.bind(no_->text, tr_noop("No"));
  accept.released.connect([this] { yes.emit(); });
  no_->released.connect([this] { close(); });
}

}  // namespace game
