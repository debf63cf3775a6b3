#pragma once
// Game time is an integer count of microseconds, passed in by the loop; nothing in the
// core reads a clock. A frame of the fixed 60 Hz step is not a whole number of
// microseconds, so frame boundaries are computed from the frame index, never summed.
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

using Micros = std::int64_t;

constexpr Micros kMicrosPerSecond = 1'000'000;
constexpr int kFrameHz = 60;
constexpr Micros kNever = std::numeric_limits<Micros>::max();

/// Time at the start of frame `index` of the fixed step: floor(index / 60 s).
constexpr Micros frame_start_micros(std::int64_t index) {
  return index * kMicrosPerSecond / kFrameHz;
}

/// Seconds to microseconds, rounded down so that a wait of 1/15 s is due on frame 4.
inline Micros seconds_to_micros(double seconds) {
  return static_cast<Micros>(std::floor(seconds * static_cast<double>(kMicrosPerSecond) + 1e-6));
}

inline double micros_to_seconds(Micros micros) {
  return static_cast<double>(micros) / static_cast<double>(kMicrosPerSecond);
}

}  // namespace platform
