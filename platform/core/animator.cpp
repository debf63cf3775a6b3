/*
 * Writes keyframed values onto elements as time passes and signals when an animation runs out.
 * play() chooses the animation and applies its starting values at once, advance() moves the
 * elapsed time and samples the tracks again, and fire() ends it once due_in() has come down to
 * zero. All share current_, which is null while nothing plays.
 */
#include "platform/core/animator.h"

#include <algorithm>
#include <utility>

#include "platform/core/diagnostics.h"
#include "platform/core/platform.h"

namespace platform {

void Animator::add_animation(std::string name, Animation animation) {
  animation.length = std::max<Micros>(animation.length, 0);
  // Map nodes stay put, so current_ survives later additions; reusing the playing name swaps the
  // data beneath it while elapsed_ carries on.
  animations_[std::move(name)] = std::move(animation);
}

bool Animator::has_animation(const std::string& name) const { return animations_.contains(name); }

void Animator::play(const std::string& name, bool backwards) {
  const auto found = animations_.find(name);
  if (found == animations_.end()) {
    platform::warn("no animation \"" + name + "\" in " + path());
    // An unknown name also ends whatever was playing, without emitting finished.
    stop();
    return;
  }
  current_ = &found->second;
  current_name_ = name;
  elapsed_ = 0;
  backwards_ = backwards;
  apply_at(backwards ? current_->length : 0);
  if (attached()) {
    platform().events().add("anim " + path() + " " + name + (backwards ? " backwards" : ""));
  }
}

void Animator::stop() {
  // Elements keep the values last applied to them.
  current_ = nullptr;
  current_name_.clear();
}

std::optional<std::string> Animator::playing() const {
  if (current_ == nullptr) return std::nullopt;
  return current_name_;
}

Micros Animator::due_in() const {
  if (current_ == nullptr) return kNever;
  return std::max<Micros>(current_->length - elapsed_, 0);
}

void Animator::advance(Micros dt) {
  if (current_ == nullptr) return;
  // Clamped, so the last step samples exactly the end values whatever the frame times.
  elapsed_ = std::min(elapsed_ + dt, current_->length);
  // Backwards, a length of 300 with 100 elapsed samples the tracks at 200.
  apply_at(backwards_ ? current_->length - elapsed_ : elapsed_);
}

void Animator::fire() {
  if (current_ == nullptr || elapsed_ < current_->length) return;
  // Over before `finished` runs, so a handler may start this animation or another.
  std::string name = std::exchange(current_name_, {});
  current_ = nullptr;
  finished.emit(name);
}

void Animator::describe(Json& out) const {
  Element::describe(out);
  out["playing"] = current_ != nullptr ? Json(current_name_) : Json(nullptr);
}

void Animator::apply_at(Micros t) {
  Element* base = parent();
  if (base == nullptr) return;
  for (const Track& track : current_->tracks) {
    // Looked up by path at every step, so no target pointer is held between steps.
    Element* target = track.target.empty() ? base : base->find(track.target);
    // A target that is gone (a card already taken away) is simply left out.
    if (target == nullptr || track.keys.empty()) continue;
    apply_property(*target, track.property, track.value_at(t));
  }
}

}  // namespace platform
