#pragma once
// Maps a fresh buffer's pages in on a worker thread. The first frame drawn into a new
// window surface otherwise stops at each of its pages for the kernel to zero and map it:
// about 900 pages at 1280x720, some 4 ms, while the main thread has pictures to decode and
// texts to lay out that need no surface yet.
#include <cstddef>
#include <thread>

namespace platform::sdl {

class PageWarmer {
 public:
  PageWarmer() = default;
  PageWarmer(const PageWarmer&) = delete;
  PageWarmer& operator=(const PageWarmer&) = delete;
  ~PageWarmer() { finish(); }

  /// Starts mapping in [memory, memory + bytes), unless a warming already runs. The memory
  /// must stay mapped until finish(); its contents are left as they are.
  void start(void* memory, std::size_t bytes);
  /// Waits for the worker, if any.
  void finish();

 private:
  std::thread worker_;
};

}  // namespace platform::sdl
