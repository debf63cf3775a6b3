#include "platform/core/random.h"

#include <chrono>
#include <exception>
#include <utility>

namespace platform {

Random::Random(std::optional<std::uint64_t> fixed_seed, SeedSource clock)
    : next_fixed_(fixed_seed), clock_(std::move(clock)) {
  // The first seed_from_clock() of a fixed run seeds N again, not N+1, so the
  // sequence a run replays does not depend on whether it seeded at start-up.
  if (next_fixed_) {
    engine_.seed(*next_fixed_);
  } else {
    engine_.seed(clock_ ? clock_() : default_clock_seed());
  }
}

void Random::seed_from_clock() {
  if (next_fixed_) {
    engine_.seed((*next_fixed_)++);
  } else {
    engine_.seed(clock_ ? clock_() : default_clock_seed());
  }
}

double Random::uniform(double lo, double hi) {
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_real_distribution<double>(lo, hi)(engine_);
}

std::int64_t Random::uniform_int(std::int64_t lo, std::int64_t hi) {
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
}

std::uint64_t Random::default_clock_seed() {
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
