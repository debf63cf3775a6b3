#pragma once
// The options panel, the same on the menu and over a paused board: the volume, calm or
// full motion, fullscreen and the language, each a control a script can press by name.
// Every change goes through the platform, which tells the screen; the screen then calls
// refresh(), so a change made elsewhere (F11) shows here too.
//
//   options/volume_down, options/volume, options/volume_up   the volume, 0 to 100 by 10
//   options/motion        full or calm motion
//   options/fullscreen    the window fills the screen, as F11
//   options/language      the desktop's language, then each the game speaks, by name
//   options/back          closes it, as Escape and the pad's east button do
#include "Game_world/scripts/dialog_panel.h"
#include "platform/core/slider.h"
#include "platform/core/translated_texts.h"

namespace game {

inline constexpr const char* kOptionsName = "options";

class OptionsPanel : public DialogPanel {
 public:
  explicit OptionsPanel(platform::Color rim);

  platform::Element* first_control() override { return volume_down_; }
  /// Shows the options as they are now, in the language of now.
  void refresh();

 protected:
  void on_attached() override;

 private:
  void add_volume_row(double y);
  platform::Button& add_choice(const char* name, const char* caption, double y);

  platform::TranslatedTexts texts_;
  platform::Button* volume_down_ = nullptr;
  platform::Slider* volume_ = nullptr;
  platform::Label* volume_value_ = nullptr;
  platform::Button* motion_ = nullptr;
  platform::Button* fullscreen_ = nullptr;
  platform::Button* language_ = nullptr;
};

}  // namespace game
