#pragma once
// A question before a step that cannot be undone: a title, a line saying what follows,
// and Yes and No, the highlight on No, so that a second press of Enter never takes the
// step by mistake. No, Escape and the pad's east button close it.
//
//   auto& leave = screen.add<ConfirmPanel>("leave", tr_noop("Leave this run?"), note, rim);
//   leave.yes.connect([this] { ... });   leave.open();
#include "Game_world/scripts/dialog_panel.h"
#include "platform/core/signal.h"
#include "platform/core/translated_texts.h"

namespace game {

class ConfirmPanel : public DialogPanel {
 public:
  /// `title` and `note` are messages of the catalogue, shown translated.
  ConfirmPanel(std::string name, const char* title, const char* note, platform::Color rim);

  /// Yes was pressed; the panel stays, for the handler to leave the screen.
  platform::Signal<> yes{"yes"};

  platform::Element* first_control() override { return no_; }
  /// Writes its texts anew, in the language of now.
  void refresh() { texts_.retranslate(); }

 private:
  platform::TranslatedTexts texts_;
  platform::Button* no_ = nullptr;
};

}  // namespace game
