#include "platform/backends/sdl/draw/changed_runs.h"

#include <algorithm>
#include <cstdint>

namespace platform::sdl {
namespace {

// A frame's changes are a few commands among a few dozen; past this many pairs between the
// first change and the last, the table would cost more than the pixels it spares.
constexpr std::size_t kMaxPairs = std::size_t{128} * 128;

// Lengths of the longest shared sequence of every tail of `a` against every tail of `b`.
std::vector<std::uint16_t> shared_lengths(const DrawCommand* a, std::size_t a_size,
                                          const DrawCommand* b, std::size_t b_size) {
  const std::size_t width = b_size + 1;
  std::vector<std::uint16_t> table((a_size + 1) * width, 0);
  for (std::size_t i = a_size; i-- > 0;) {
    for (std::size_t j = b_size; j-- > 0;) {
      table[i * width + j] = a[i] == b[j]
                                 ? static_cast<std::uint16_t>(table[(i + 1) * width + j + 1] + 1)
                                 : std::max(table[(i + 1) * width + j], table[i * width + j + 1]);
    }
  }
  return table;
}

}  // namespace

std::vector<ChangedRun> changed_runs(const std::vector<DrawCommand>& before,
                                     const std::vector<DrawCommand>& after) {
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  const std::size_t old_end = before.size() - tail;
  const std::size_t new_end = after.size() - tail;
  std::vector<ChangedRun> runs;
  if (head == old_end && head == new_end) return runs;
  const std::size_t old_size = old_end - head;
  const std::size_t new_size = new_end - head;
  if (old_size * new_size > kMaxPairs) {
    runs.push_back({head, old_end, head, new_end});
    return runs;
  }
  const std::vector<std::uint16_t> shared =
      shared_lengths(before.data() + head, old_size, after.data() + head, new_size);
  const std::size_t width = new_size + 1;
  // Walks the table from the front, closing a run at each command both keep.
  ChangedRun run{head, head, head, head};
  std::size_t i = 0;
  std::size_t j = 0;
  const auto close = [&] {
    if (run.old_from != run.old_to || run.new_from != run.new_to) runs.push_back(run);
  };
  while (i < old_size || j < new_size) {
    if (i < old_size && j < new_size && before[head + i] == after[head + j]) {
      close();
      ++i;
      ++j;
      run = {head + i, head + i, head + j, head + j};
    } else if (j == new_size ||
               (i < old_size && shared[(i + 1) * width + j] >= shared[i * width + j + 1])) {
      run.old_to = head + ++i;
    } else {
      run.new_to = head + ++j;
    }
  }
  close();
  return runs;
}

}  // namespace platform::sdl
