#pragma once
// Plays one loaded sound; a machine without audio plays nothing, and the play is still
// recorded as an event.
#include <string>

#include "platform/core/element.h"

namespace platform {

class SoundPlayer : public Element {
 public:
  SoundPlayer(std::string name, std::string sound_path)
      : Element(std::move(name)), sound_path_(std::move(sound_path)) {}

  void play();
  const std::string& sound_path() const { return sound_path_; }
  std::string_view kind() const override { return "sound"; }

 protected:
  void on_attached() override;

 private:
  std::string sound_path_;
};

}  // namespace platform
