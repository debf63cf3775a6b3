#pragma once
// The one random generator of the process. Seeded from the clock, or, with a fixed seed
// N, re-seeded N, N+1, N+2, ... at each seed_from_clock(), so seeded runs replay exactly.
// The engine's output is fixed by the language; the draws on top of it are our own
// formulas, so a seed gives the same boards whatever the standard library. The clock
// seed is handed in by the program: the core reads no clock.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace platform {

class Random {
 public:
  using SeedSource = std::function<std::uint64_t()>;

  /// With a fixed seed the clock is never read; without one, `clock` must be given.
  explicit Random(std::optional<std::uint64_t> fixed_seed, SeedSource clock = {});

  void seed_from_clock();
  void seed(std::uint64_t value) { engine_.seed(value); }

  /// Uniform real in [lo, hi), from the engine's top 53 bits.
  double uniform(double lo, double hi);
  /// Uniform whole number in [lo, hi], unbiased.
  std::int64_t uniform_int(std::int64_t lo, std::int64_t hi);

  /// Fisher-Yates: every order equally likely.
  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(uniform_int(0, static_cast<std::int64_t>(i) - 1));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::uint64_t next_clock_seed();

  std::optional<std::uint64_t> next_fixed_;
  SeedSource clock_;
  std::mt19937_64 engine_;
};

}  // namespace platform
