/*
 * Joins a headless backend, a private data folder, a seeded generator and output kept in memory
 * into one platform, then drives it by pointer events and counted frames. Elements are pressed
 * through the centre of their screen rectangle, so a press takes the same path as a player's.
 */
#include "support/platform_harness.h"

#include "support/temp_dir.h"

namespace test_support {

PlatformHarness::PlatformHarness(std::uint64_t seed)
    : data_dir_(fresh_temp_dir("memory-run-test")),
      platform_(std::make_unique<platform::Platform>(backend_, platform::UserFiles(data_dir_),
                                                     platform::Random(seed), out_)),
      loop_(std::make_unique<platform::HeadlessLoop>(*platform_)) {}

PlatformHarness::~PlatformHarness() {
  // The loop holds a reference to the platform, so it goes first; the folder goes last, when no
  // platform is left to use it.
  loop_.reset();
  platform_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(data_dir_, ignored);
}

void PlatformHarness::open(
    const std::string& path,
    std::function<std::unique_ptr<platform::Screen>(platform::Platform&)> make) {
  screens().register_screen(path, std::move(make));
  screens().open(path);
}

void PlatformHarness::frames(std::int64_t count) { loop_->run_frames(count); }

void PlatformHarness::press_release(platform::Vec2 at) {
  loop_->pointer(platform::PointerEvent::Phase::Press, at);
  loop_->pointer(platform::PointerEvent::Phase::Release, at);
}

void PlatformHarness::release_element(const platform::Element& element) {
  press_release(element.screen_rect().centre());
}

}  // namespace test_support
