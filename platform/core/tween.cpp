/*
 * Moves a Vec2 along an eased curve as time is fed in. move() applies the start value at once and
 * advance() each later one. The move stays running at its end until fire() clears it.
 */
#include "platform/core/tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

double ease_sine_in_out(double from, double to, Micros t, Micros duration) {
  // A zero duration returns here, before the division below.
  if (duration <= 0 || t >= duration) return to;
  if (t <= 0) return from;
  const double phase = std::numbers::pi * static_cast<double>(t) / static_cast<double>(duration);
  // A quarter of the way from 0 to 100 gives about 14.6.
  return from + (to - from) * (1 - std::cos(phase)) / 2;
}

void Tweener::move(Vec2 from, Vec2 to, Micros duration, Apply apply) {
  from_ = from;
  to_ = to;
  duration_ = std::max<Micros>(duration, 0);
  elapsed_ = 0;
  running_ = true;
  apply_ = std::move(apply);
  assert(apply_ && "Tweener::move needs a function that applies the value");
  apply_(from_);
}

Vec2 Tweener::value() const {
  return {ease_sine_in_out(from_.x, to_.x, elapsed_, duration_),
          ease_sine_in_out(from_.y, to_.y, elapsed_, duration_)};
}

Micros Tweener::due_in() const {
  return running_ ? std::max<Micros>(duration_ - elapsed_, 0) : kNever;
}

void Tweener::advance(Micros dt) {
  if (!running_) return;
  elapsed_ = std::min(elapsed_ + dt, duration_);
  // An apply that starts a new move replaces apply_ while it runs: call it from outside.
  Apply apply = std::exchange(apply_, nullptr);
  apply(value());
  // Still empty means no move() was made during the call, so the old function goes back.
  if (!apply_) apply_ = std::move(apply);
}

void Tweener::fire() {
  if (running_ && elapsed_ >= duration_) running_ = false;
}

}  // namespace platform
