#include "Game_world/scripts/global.h"

namespace game {

platform::Json describe_global(const Global& global) {
  return {{"player_score", global.player_score},
          {"easy_highscore", global.easy_highscore},
          {"medium_highscore", global.medium_highscore},
          {"hard_highscore", global.hard_highscore},
          {"audio", global.audio}};
}

}  // namespace game
