#pragma once
// Runs one call per item on its own thread and returns the results in item order. The
// generator's jobs are few and large (a card set, a backdrop), so a thread each is cheap.
#include <optional>
#include <span>
#include <thread>
#include <type_traits>
#include <vector>

namespace make_assets {

template <class Item, class Job>
auto in_parallel(std::span<const Item> items, Job&& job) {
  using Result = std::invoke_result_t<Job&, const Item&>;
  std::vector<std::optional<Result>> slots(items.size());  // results need no default
  std::vector<std::thread> threads;
  threads.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    threads.emplace_back([&, i] { slots[i].emplace(job(items[i])); });
  }
  for (std::thread& t : threads) t.join();
  std::vector<Result> results;
  results.reserve(slots.size());
  for (std::optional<Result>& slot : slots) results.push_back(std::move(*slot));
  return results;
}

}  // namespace make_assets
