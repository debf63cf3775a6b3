#pragma once
// What changed between two frames' commands, with commands that stayed but moved in the
// list (a highlight put in under a card shifts every command after it) seen as staying.
// Any commands the two lists share, in the same order, paint the same pixels wherever no
// other command of either list reaches, so only the others need redrawing; the longest
// such shared sequence leaves the fewest.
#include <cstddef>
#include <vector>

#include "platform/core/draw_list.h"

namespace platform::sdl {

/// Old commands [old_from, old_to) gave way to new ones [new_from, new_to) between two
/// commands both lists keep. Either side may be empty.
struct ChangedRun {
  std::size_t old_from = 0;
  std::size_t old_to = 0;
  std::size_t new_from = 0;
  std::size_t new_to = 0;
  friend bool operator==(const ChangedRun&, const ChangedRun&) = default;
};

/// The runs, in order; none when the lists are equal.
std::vector<ChangedRun> changed_runs(const std::vector<DrawCommand>& before,
                                     const std::vector<DrawCommand>& after);

}  // namespace platform::sdl
