/*
 * Checks the seeded generator by comparing short runs of draws: two generators in the same state
 * give equal runs, so a run stands for the seed behind it. The clock is passed in as a function,
 * which lets the tests count its reads and choose its ticks. Shuffles are checked for replay, for
 * losing no item and for favouring no order.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace platform {
namespace {

std::vector<std::int64_t> draws(Random& random) {
  std::vector<std::int64_t> out;
  out.reserve(8);
  for (int i = 0; i < 8; ++i) out.push_back(random.uniform_int(0, 1'000'000));
  return out;
}

std::vector<std::int64_t> draws_from_seed(std::uint64_t seed) {
  Random random(seed);
  return draws(random);
}

TEST(Random, FixedSeedReseedsNThenNPlusOneAndNeverReadsTheClock) {
  // The constructor already seeds with 42, the first reseed uses 42 again and the next 43, so a
  // replayed game starts the same whether or not it reseeds once.
  int clock_reads = 0;
  Random random(42, [&] {
    ++clock_reads;
    return std::uint64_t{7};
  });
  const auto at_start = draws(random);
  random.seed_from_clock();
  const auto first = draws(random);
  random.seed_from_clock();
  const auto second = draws(random);
  EXPECT_EQ(at_start, draws_from_seed(42));
  EXPECT_EQ(first, draws_from_seed(42));
  EXPECT_EQ(second, draws_from_seed(43));
  EXPECT_NE(first, second);
  EXPECT_EQ(clock_reads, 0);
}

// Our own draws over the engine, pinned: the same numbers on every standard library.
TEST(Random, DrawsOfSeedSevenAreFixed) {
  Random random(7);
  EXPECT_EQ(draws(random), std::vector<std::int64_t>(
                               {588279, 406124, 337945, 679140, 374106, 173582, 460587, 202316}));
  Random reals(7);
  // The expected values are written to six decimals, hence the tolerance.
  for (const double expected : {0.754385, 0.949301, 0.117414}) {
    EXPECT_NEAR(reals.uniform(0, 1), expected, 1e-6);
  }
}

TEST(Random, WithoutAFixedSeedEachSeedComesFromTheClock) {
  std::uint64_t ticks = 100;
  // The clock moves on with each read, so the seeds 100 and 101 also show that one seeding reads
  // it just once.
  Random random(std::nullopt, [&] { return ticks++; });
  EXPECT_EQ(draws(random), draws_from_seed(100));
  random.seed_from_clock();
  EXPECT_EQ(draws(random), draws_from_seed(101));
}

TEST(Random, SeededShufflesReplayAndArePermutations) {
  // Sizes 0 and 1 leave nothing to swap, and at 0 a bound of size minus one would wrap around.
  for (const std::size_t size : {0u, 1u, 2u, 16u}) {
    std::vector<int> items(size);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> again = items;
    Random a(9);
    Random b(9);
    a.shuffle(items);
    b.shuffle(again);
    SCOPED_TRACE(size);
    // Compared before the sort below, which would hide a difference in order.
    EXPECT_EQ(items, again);
    std::sort(items.begin(), items.end());
    std::vector<int> expected(size);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(items, expected);
  }
}

// Each of the six orders of three cards comes up about as often: a swap range one too
// narrow or too wide shows up here as missing or favoured orders.
TEST(Random, EveryOrderOfThreeIsAboutEquallyLikely) {
  constexpr int kShuffles = 60'000;
  constexpr double kEachOrder = kShuffles / 6.0;
  Random random(2024);
  std::map<std::vector<int>, int> counts;
  for (int i = 0; i < kShuffles; ++i) {
    // Each shuffle starts from the same order; shuffling the last result again would even out a
    // biased shuffle and hide it.
    std::vector<int> items{0, 1, 2};
    random.shuffle(items);
    ++counts[items];
  }
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [order, count] : counts) {
    EXPECT_NEAR(count, kEachOrder, kEachOrder * 0.05) << order[0] << order[1] << order[2];
  }
}

TEST(Random, DrawsStayInTheirRange) {
  Random random(5);
  // Counts the draws of 1, 2 and 3, to show that both ends of the range are really reached.
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 300; ++i) {
    const double real = random.uniform(-2.5, 4);
    ASSERT_GE(real, -2.5);
    ASSERT_LE(real, 4);
    const std::int64_t whole = random.uniform_int(1, 3);
    ASSERT_GE(whole, 1);
    ASSERT_LE(whole, 3);
    ++seen[static_cast<std::size_t>(whole - 1)];
  }
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 0; }));
}

}  // namespace
}  // namespace platform
