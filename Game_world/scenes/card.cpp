#include "Game_world/scenes/card.h"

#include "Game_world/scenes/card_timing.h"
#include "Game_world/scripts/global.h"
#include "platform/core/panel.h"

namespace game {
namespace {

using platform::Animation;
using platform::Interpolation;
using platform::Keyframe;
using platform::Micros;
using platform::Property;
using platform::Track;

constexpr const char* kBackImage = "sprites/cards/back.png";
constexpr const char* kFlipSound = "sounds/flip.wav";
constexpr double kDeletedScale = 0.2;
constexpr double kFlipLift = 1.06;
constexpr double kDeletePop = 1.08;  // a found card swells a touch before it shrinks away
constexpr const char* kMissTint = "MissTint";
constexpr platform::Color kMissColor{236, 52, 52, 120};
constexpr double kMissCornerPx = 12;  // as the back's own rounding

// A flip squeezes the card to an edge and opens it again; the face changes at the edge,
// and the last key leaves the face shown (turn over) or hidden (turn back) for good.
Animation flip(bool show_face) {
  constexpr Micros kHalf = timing::kFlipMicros / 2;
  Animation animation;
  animation.length = timing::kFlipMicros;
  animation.tracks.push_back(
      Track{"",
            Property::ScaleX,
            Interpolation::Linear,
            {Keyframe{0, 1}, Keyframe{kHalf, 0}, Keyframe{timing::kFlipMicros, 1}}});
  // It lifts a little towards the player while it turns, and settles back flat.
  animation.tracks.push_back(
      Track{"",
            Property::ScaleY,
            Interpolation::Sine,
            {Keyframe{0, 1}, Keyframe{kHalf, kFlipLift}, Keyframe{timing::kFlipMicros, 1}}});
  const double from = show_face ? 0 : 1;
  animation.tracks.push_back(Track{"Obverse",
                                   Property::Visible,
                                   Interpolation::Discrete,
                                   {Keyframe{0, from}, Keyframe{kHalf, 1 - from}}});
  // A flip that cuts a "miss" short takes its veil away with it.
  animation.tracks.push_back(
      Track{kMissTint, Property::Visible, Interpolation::Discrete, {Keyframe{0, 0}}});
  return animation;
}

// The veil comes at once, holds a moment and fades; the card itself does not move, so the
// faces stay readable for the player to remember.
Animation flush_red() {
  constexpr Micros kEnd = timing::kMissAnimMicros;
  Animation animation;
  animation.length = kEnd;
  animation.tracks.push_back(Track{
      kMissTint, Property::Visible, Interpolation::Discrete, {Keyframe{0, 1}, Keyframe{kEnd, 0}}});
  animation.tracks.push_back(
      Track{kMissTint,
            Property::Alpha,
            Interpolation::Linear,
            {Keyframe{0, 0}, Keyframe{kEnd / 6, 1}, Keyframe{kEnd / 2, 1}, Keyframe{kEnd, 0}}});
  return animation;
}

// The card stays a child of the screen after it is taken off, so the animation must end
// with it out of view, not merely faded.
Animation shrink_away() {
  constexpr Micros kEnd = timing::kDeleteAnimMicros;
  Animation animation;
  animation.length = kEnd;
  constexpr Micros kPop = 100'000;  // six frames
  for (const Property axis : {Property::ScaleX, Property::ScaleY}) {
    animation.tracks.push_back(
        Track{"",
              axis,
              Interpolation::Sine,
              {Keyframe{0, 1}, Keyframe{kPop, kDeletePop}, Keyframe{kEnd, kDeletedScale}}});
  }
  animation.tracks.push_back(Track{"",
                                   Property::Alpha,
                                   Interpolation::EaseIn,
                                   {Keyframe{0, 1}, Keyframe{kPop, 1}, Keyframe{kEnd, 0}}});
  animation.tracks.push_back(
      Track{"", Property::Visible, Interpolation::Discrete, {Keyframe{0, 1}, Keyframe{kEnd, 0}}});
  return animation;
}

}  // namespace

Card::Card(std::string name, const Global& global) : Element(std::move(name)), global_(global) {
  // Children are laid out about the card's centre, so a squeeze of scale.x stays centred.
  const platform::Vec2 corner{-kCardWidthPx / 2, -kCardHeightPx / 2};
  button_ = &add<platform::Button>("Button", platform::Vec2{kCardWidthPx, kCardHeightPx});
  button_->position = corner;
  button_->image = kBackImage;
  obverse_ = &add<platform::Image>("Obverse", platform::Vec2{kCardWidthPx, kCardHeightPx});
  obverse_->position = corner;
  obverse_->corner_radius = kCardCornerPx;
  obverse_->set_visible(false);
  auto& veil =
      add<platform::Panel>(kMissTint, platform::Vec2{kCardWidthPx, kCardHeightPx}, kMissColor);
  veil.position = corner;
  veil.corner_radius = kMissCornerPx;
  veil.filter = platform::InputFilter::Ignore;
  veil.set_visible(false);
  animator_ = &add<platform::Animator>("Animator");
  animator_->add_animation(kTurnOver, flip(true));
  animator_->add_animation(kTurnBack, flip(false));
  animator_->add_animation(kDelete, shrink_away());
  animator_->add_animation(kMiss, flush_red());
  flip_sound_ = &add<platform::SoundPlayer>("FlipSound", kFlipSound);

  button_->released.connect([this] { on_released(); });
  animator_->finished.connect([this](const std::string& name) { on_animation_finished(name); });
}

void Card::on_released() {
  if (!can_control) return;
  // A release during a flip starts "turn_over" afresh; the cut flip reports nothing, so
  // each turn over that reaches its end reports exactly once.
  animator_->play(kTurnOver);
  if (global_.audio == kAudioOn) flip_sound_->play();
}

void Card::on_animation_finished(const std::string& name) {
  if (name == kTurnBack) {
    face_up_ = false;
    return;
  }
  if (name != kTurnOver) return;
  face_up_ = true;
  turned_over.emit(*this);
}

std::unique_ptr<Card> make_card(std::string name, const Global& global) {
  return std::make_unique<Card>(std::move(name), global);
}

}  // namespace game
