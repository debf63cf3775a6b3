#include "platform/backends/sdl/window/page_warmer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform::sdl {

void PageWarmer::start(void* memory, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (worker_.joinable() || memory == nullptr || bytes == 0) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t into_page = reinterpret_cast<std::uintptr_t>(memory) & (page - 1);
  // Back to the page's start, as a pointer: one made from an integer defeats alias analysis.
  char* const from = static_cast<char*>(memory) - into_page;
  const std::size_t length = into_page + bytes;
  // As a write would, without writing: the pixels stay what they are. A kernel without
  // this advice (before Linux 5.14) refuses it, and the pages fault in as they are drawn.
  worker_ = std::thread([from, length] { madvise(from, length, MADV_POPULATE_WRITE); });
#else
  (void)memory;
  (void)bytes;
#endif
}

void PageWarmer::finish() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace platform::sdl
