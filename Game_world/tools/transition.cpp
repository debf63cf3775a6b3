#include "Game_world/tools/transition.h"

#include <cstdio>

#include "platform/core/diagnostics.h"
#include "platform/core/platform.h"
#include "platform/core/quoted_input.h"

namespace game {
namespace {

using platform::Interpolation;
using platform::Micros;
using platform::Property;
using platform::quoted_input;

constexpr const char* kFade = "fade";
constexpr const char* kCrossFade = "cross_fade";
constexpr Micros kFadeMicros = 400'000;
constexpr Micros kCrossFadeMicros = 250'000;
constexpr double kLongestDelaySeconds = 24 * 60 * 60;

// Forwards it ends with the whole view black; backwards it ends uncovered and hidden, so
// the black rectangle takes no input while no change runs.
platform::Animation fade() {
  platform::Animation animation;
  animation.length = kFadeMicros;
  animation.tracks = {
      {"black", Property::Visible, Interpolation::Discrete, {{0, 0}, {1, 1}}},
      {"black", Property::Alpha, Interpolation::Linear, {{0, 0}, {kFadeMicros, 1}}},
  };
  return animation;
}

// The old screen's frame over the new screen, from whole to gone.
platform::Animation cross_fade() {
  platform::Animation animation;
  animation.length = kCrossFadeMicros;
  animation.tracks = {
      {"old_frame", Property::Visible, Interpolation::Discrete, {{0, 1}, {kCrossFadeMicros, 0}}},
      {"old_frame", Property::Alpha, Interpolation::Linear, {{0, 1}, {kCrossFadeMicros, 0}}},
  };
  return animation;
}

}  // namespace

Transition::Transition() : Element(kTransitionName) {
  // The switch happens between its own steps, and the old screen's pause must not hold it.
  pause_mode = platform::PauseMode::Always;
  black_ = &add<platform::Panel>("black", platform::Vec2{}, platform::Color{0, 0, 0, 255});
  black_->set_visible(false);
  old_frame_ = &add<platform::DrawnFrame>("old_frame");
  old_frame_->set_visible(false);
  animator_ = &add<platform::Animator>("TransitionAnim");
  animator_->add_animation(kFade, fade());
  animator_->add_animation(kCrossFade, cross_fade());
  animator_->finished.connect([this](const std::string& name) { on_fade_finished(name); });
  delay_ = &add<platform::Timer>("delay", Micros{1}, platform::TimerMode::OneShot);
  delay_->timeout.connect([this] { on_delay_timeout(); });
}

void Transition::on_attached() { black_->size = platform().viewport(); }

bool Transition::change_scene(std::string path, double delay) {
  if (busy()) {
    platform::warn(platform::formatted("a scene change to %s is under way; %s ignored",
                                       quoted_input(path_).c_str(), quoted_input(path).c_str()));
    return false;
  }
  if (!(delay >= 0 && delay <= kLongestDelaySeconds)) {
    platform::warn(
        platform::formatted("scene change delay %g s is not 0 to a day; ignored", delay));
    return false;
  }
  path_ = std::move(path);
  step_ = Step::Waiting;
  delay_->set_wait_micros(platform::seconds_to_micros(delay));
  delay_->start();
  return true;
}

void Transition::on_delay_timeout() {
  if (platform().motion() == platform::Motion::Calm) {
    platform().screens().draw(old_frame_->frame);
    switch_screen();
    step_ = Step::CrossFading;
    animator_->play(kCrossFade);
    return;
  }
  step_ = Step::FadingOut;
  black_->size = platform().viewport();  // the window may have changed since
  animator_->play(kFade);
}

void Transition::on_fade_finished(const std::string& name) {
  if (step_ == Step::FadingOut && name == kFade) {
    switch_screen();
    step_ = Step::FadingIn;
    animator_->play(kFade, true);
  } else if ((step_ == Step::FadingIn && name == kFade) ||
             (step_ == Step::CrossFading && name == kCrossFade)) {
    step_ = Step::Idle;
    path_.clear();
    old_frame_->frame = {};
    platform().events().add("signal " + scene_changed.name());
    scene_changed.emit();
  }
}

void Transition::switch_screen() {
  platform::ScreenManager& screens = platform().screens();
  // A path with no screen keeps the current one; the fade back in and the signal follow
  // as usual, so a caller waiting for scene_changed is never left waiting.
  if (!screens.has_screen(path_)) {
    platform::warn(platform::formatted("no screen at %s; the scene change keeps the current screen",
                                       quoted_input(path_).c_str()));
    return;
  }
  // The screen pause outlives a switch, and this is a way out of a paused screen like any
  // other: cleared here, not when the fade began, so the old screen stays still under the
  // fade and the next one starts running. Nothing of the old one runs in between: the
  // manager applies the switch as soon as this handler returns.
  screens.set_paused(false);
  screens.switch_to(path_);
}

Transition& add_transition(platform::ScreenManager& screens) {
  return screens.add_overlay<Transition>();
}

Transition* find_transition(const platform::ScreenManager& screens) {
  for (const auto& overlay : screens.overlays()) {
    if (auto* transition = dynamic_cast<Transition*>(overlay.get())) return transition;
  }
  return nullptr;
}

}  // namespace game
