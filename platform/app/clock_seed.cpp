#include "platform/app/clock_seed.h"

#include <chrono>
#include <exception>
#include <random>

namespace platform {

std::uint64_t clock_seed() {
  const auto ticks =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::uint64_t entropy = 0;
  try {
    std::random_device device;
    entropy = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (const std::exception&) {
    // No entropy source: the clock alone still differs from run to run.
  }
  // The golden-ratio multiplier spreads nearby tick counts over the whole seed range.
  return entropy ^ (ticks * 0x9E3779B97F4A7C15ULL);
}

}  // namespace platform
