#include "platform/core/random.h"

#include <cassert>
#include <limits>
#include <utility>

namespace platform {

Random::Random(std::optional<std::uint64_t> fixed_seed, SeedSource clock)
    : next_fixed_(fixed_seed), clock_(std::move(clock)) {
  assert((next_fixed_ || clock_) && "an unseeded Random needs the program's clock seed");
  // The first seed_from_clock() of a fixed run seeds N again, not N+1, so the
  // sequence a run replays does not depend on whether it seeded at start-up.
  engine_.seed(next_fixed_ ? *next_fixed_ : next_clock_seed());
}

std::uint64_t Random::next_clock_seed() { return clock_ ? clock_() : 0; }

void Random::seed_from_clock() { engine_.seed(next_fixed_ ? (*next_fixed_)++ : next_clock_seed()); }

double Random::uniform(double lo, double hi) {
  if (hi < lo) std::swap(lo, hi);
  // 53 bits fill a double's mantissa exactly: k / 2^53 for k in [0, 2^53).
  const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  return lo + (hi - lo) * unit;
}

std::int64_t Random::uniform_int(std::int64_t lo, std::int64_t hi) {
  if (hi < lo) std::swap(lo, hi);
  const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  if (span == kMax) return static_cast<std::int64_t>(engine_());
  const std::uint64_t count = span + 1;
  // 2^64 mod count draws at the bottom would favour the low values: draw again there.
  const std::uint64_t rejected = (kMax - count + 1) % count;
  std::uint64_t bits = engine_();
  while (bits < rejected) bits = engine_();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + bits % count);
}

}  // namespace platform
