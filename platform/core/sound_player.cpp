#include "platform/core/sound_player.h"

#include "platform/core/platform.h"

namespace platform {

void SoundPlayer::play() {
  // A sound player outside any screen has nowhere to be heard or recorded.
  if (!attached()) return;
  platform().events().add("sound " + path());
  platform().backend().play_sound(sound_path_);
}

void SoundPlayer::on_attached() { platform().backend().load_sound(sound_path_); }

}  // namespace platform
