#pragma once
// Changes the current screen behind a fade. It lives as a persistent overlay, above every
// screen and its overlays, so it outlasts the switch it makes: it waits, fades the view
// to black, switches, fades back in, then emits scene_changed. In calm motion it waits,
// switches at once and lets the old screen's last frame fade out over the new one: a
// short cross-fade, with no dark flash between.
//
//   game::add_transition(screens);                         // once, at start-up
//   game::find_transition(screens)->change_scene("Game_world/scenes/MainMenu");
//
// One change at a time: a call made while another runs is refused with a line on stderr.
// It runs on through a screen pause, so it can never be stranded, and clears the pause at
// the switch: the old screen stays still under the fade, the next one starts running.
#include <string>

#include "platform/core/animator.h"
#include "platform/core/drawn_frame.h"
#include "platform/core/element.h"
#include "platform/core/panel.h"
#include "platform/core/screen_manager.h"
#include "platform/core/signal.h"
#include "platform/core/timer.h"

namespace game {

inline constexpr const char* kTransitionName = "transition";

class Transition : public platform::Element {
 public:
  Transition();

  /// Once per accepted call, after the fade back in, with the new screen up and uncovered.
  platform::Signal<> scene_changed{"scene_changed"};

  /// Starts a change to the screen at `path` after `delay` seconds and returns at once;
  /// false when refused (another change under way, or a delay outside 0 to a day).
  bool change_scene(std::string path, double delay = 0.5);
  bool busy() const { return step_ != Step::Idle; }

  std::string_view kind() const override { return "transition"; }

 protected:
  void on_attached() override;

 private:
  enum class Step { Idle, Waiting, FadingOut, FadingIn, CrossFading };

  void on_delay_timeout();
  void on_fade_finished(const std::string& name);
  void switch_screen();

  platform::Panel* black_ = nullptr;
  platform::DrawnFrame* old_frame_ = nullptr;  // the old screen, during a cross-fade
  platform::Animator* animator_ = nullptr;
  platform::Timer* delay_ = nullptr;
  Step step_ = Step::Idle;
  std::string path_;
};

/// Adds the transition overlay to the screens; a program does this once.
Transition& add_transition(platform::ScreenManager& screens);
/// The transition a screen can use, if the program added one.
Transition* find_transition(const platform::ScreenManager& screens);

}  // namespace game
