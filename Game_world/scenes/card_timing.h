#pragma once
// How long a card's own animations run: a card knows these and no other wait of the board.
// Whole numbers of 60 Hz frames, so scripted runs land on the same frames every time.
#include "platform/core/time.h"

namespace game::timing {

inline constexpr platform::Micros kFlipMicros = 250'000;        // "turn_over" and "turn_back"
inline constexpr platform::Micros kDeleteAnimMicros = 300'000;  // a found card shrinking away
inline constexpr platform::Micros kMissAnimMicros = 450'000;    // the red flush of a wrong pair

}  // namespace game::timing
