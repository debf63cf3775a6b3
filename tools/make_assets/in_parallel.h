#pragma once
// Runs one call per item on its own thread and returns the results in item order. The
// generator's jobs are few and large (a card set, a backdrop), so a thread each is cheap.
#include <span>
#include <thread>
#include <type_traits>
#include <vector>

namespace make_assets {

template <class Item, class Job>
auto in_parallel(std::span<const Item> items, Job&& job) {
  using Result = std::invoke_result_t<Job&, const Item&>;
  std::vector<Result> results(items.size());
  std::vector<std::thread> threads;
  threads.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    threads.emplace_back([&, i] { results[i] = job(items[i]); });
  }
  for (std::thread& t : threads) t.join();
  return results;
}

}  // namespace make_assets
