/*
 * Stores two clock readings when a pass starts and logs how far each has moved when its frame is
 * done; without an open log both calls return at once.
 */
#include "platform/backends/sdl/probe/frame_probe.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/core/diagnostics.h"
#include "platform/core/quoted_input.h"

namespace platform::sdl {
namespace {

// One count of nanoseconds: 2 s and 5 ns give 2,000,000,005.
long long clock_ns(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace

FrameProbe::FrameProbe() {
  const char* file = std::getenv("MEMORY_RUN_FRAME_LOG");
  if (file == nullptr || *file == '\0') return;
  // Mode w empties an earlier log; e keeps the descriptor from programs this process executes.
  log_.reset(std::fopen(file, "we"));
  if (!log_) {
    platform::warn(platform::formatted("cannot write the frame log %s: %s",
                                       quoted_input(file).c_str(), std::strerror(errno)));
    return;
  }
  // Line by line, so a benchmark can count the frames while the game runs.
  std::setvbuf(log_.get(), nullptr, _IOLBF, 0);
}

void FrameProbe::pass_started() {
  if (!log_) return;
  cpu_from_ns_ = clock_ns(CLOCK_THREAD_CPUTIME_ID);
  wall_from_ns_ = clock_ns(CLOCK_MONOTONIC);
  started_ = true;
}

void FrameProbe::frame_done() {
  if (!log_ || !started_) return;
  // One start gives at most one line; a repeated call writes nothing.
  started_ = false;
  const long long cpu_us = (clock_ns(CLOCK_THREAD_CPUTIME_ID) - cpu_from_ns_) / 1000;
  const long long wall_us = (clock_ns(CLOCK_MONOTONIC) - wall_from_ns_) / 1000;
  std::fprintf(log_.get(), "%lld %lld\n", cpu_us, wall_us);
}

}  // namespace platform::sdl
