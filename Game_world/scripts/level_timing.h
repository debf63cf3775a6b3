#pragma once
// Every wait and animation length of a board, in one place. The card animations are a
// whole number of 60 Hz frames, so scripted runs land on the same frames every time.
#include "Game_world/scenes/card_timing.h"
#include "platform/core/time.h"

namespace game::timing {

using platform::Micros;

// From a find to the pair leaving the board: long enough to see the match.
inline constexpr Micros kDeleteTimerMicros = 450'000;
// From a miss to the turn back: long enough to memorise both faces.
inline constexpr Micros kTurnBackTimerMicros = 900'000;
inline constexpr Micros kNextGameMicros = 500'000;
inline constexpr Micros kCountdownTickMicros = 1'000'000;
inline constexpr Micros kFeedbackFadeMicros = 1'000'000;  // the streak text in and out
inline constexpr Micros kPanelMoveMicros = 400'000;       // panels dropping or pulling up
inline constexpr Micros kFreezeMicros = 5'000'000;        // one Time_freeze holds the countdown
inline constexpr int kAddTimeSeconds = 5;
// The time bar turns to its warning colour for the last seconds of a board.
inline constexpr int kWarningSeconds = 5;

}  // namespace game::timing
