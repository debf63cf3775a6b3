#pragma once
// Plays one named animation at a time, forwards or backwards. Playing any animation,
// the same one included, starts it from its beginning; an animation cut short by another
// reports nothing. Each animation that runs to its end emits `finished` with its name.
#include <map>
#include <optional>
#include <string>

#include "platform/core/animation.h"
#include "platform/core/element.h"
#include "platform/core/signal.h"

namespace platform {

class Animator : public Element {
 public:
  explicit Animator(std::string name) : Element(std::move(name)) {}

  Signal<const std::string&> finished{"animation_finished"};

  void add_animation(std::string name, Animation animation);
  bool has_animation(const std::string& name) const;
  void play(const std::string& name, bool backwards = false);
  void stop();
  /// The name of the animation playing, if any.
  std::optional<std::string> playing() const;

  Micros due_in() const override;
  void advance(Micros dt) override;
  void fire() override;
  bool moving() const override { return current_ != nullptr; }
  std::string_view kind() const override { return "animator"; }
  void describe(Json& out) const override;

 private:
  void apply_at(Micros t);

  std::map<std::string, Animation> animations_;
  const Animation* current_ = nullptr;
  std::string current_name_;
  Micros elapsed_ = 0;
  bool backwards_ = false;
};

}  // namespace platform
