#pragma once
// The seed of an unseeded run: the program reads the clock, never the core.
#include <cstdint>

namespace platform {

/// Differs from run to run: the monotonic clock mixed with the system's entropy source.
std::uint64_t clock_seed();

}  // namespace platform
