#pragma once
// A panel over the whole of a screen: the view dimmed behind it, and nothing under it in
// reach of the pointer or the arrows while it shows. It comes in dropping a little and
// goes back up in full motion, fading in place in calm. A screen keeps it hidden until
// open(), lays it out with its own elements and tells it when the motion changes; its
// Escape (the pad's east button) closes it.
//
//   auto& panel = screen.add<OptionsPanel>(rim);  panel.layer = 3;
//   panel.lay_out(view, grow);            // at every layout of the screen
//   panel.open();                         // the focus goes back where it stood at close()
#include <string>

#include "platform/core/animator.h"
#include "platform/core/button.h"
#include "platform/core/label.h"
#include "platform/core/panel.h"

namespace game {

class DialogPanel : public platform::Panel {
 public:
  DialogPanel(std::string name, platform::Vec2 size, platform::Color rim);

  /// Shows it; the highlight goes to first_control() while keys or a pad are in use.
  void open();
  /// Sends it away; the highlight goes back where it stood before open().
  void close();
  /// Open, and not on its way out.
  bool is_open() const { return open_; }
  /// Where the highlight starts on it.
  virtual platform::Element* first_control() = 0;
  platform::Element* first_focus() override { return first_control(); }

  /// Centres it in a parent whose view is `view` units, each `grow` window pixels; it
  /// shrinks to fit a small view.
  void lay_out(platform::Vec2 view, double grow);
  /// Makes its coming and going again, for the motion the player has now.
  void refresh_motion();

 protected:
  void on_attached() override;
  platform::Label& add_label(std::string name, platform::Rect box, int text_px);
  platform::Button& add_button(std::string name, platform::Rect box, int text_px,
                               platform::Color color);

 private:
  platform::Panel* dim_ = nullptr;
  platform::Animator* animator_ = nullptr;
  platform::Vec2 rest_;
  bool open_ = false;
};

}  // namespace game
