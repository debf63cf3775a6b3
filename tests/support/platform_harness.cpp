#include "support/platform_harness.h"
#include "support/temp_dir.h"


namespace test_support {

PlatformHarness::PlatformHarness(std::uint64_t seed)
    : data_dir_(fresh_temp_dir("memory-run-test")),
      platform_(std::make_unique<platform::Platform>(backend_, platform::UserFiles(data_dir_),
                                                     platform::Random(seed), out_)) {}

PlatformHarness::~PlatformHarness() {
  platform_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(data_dir_, ignored);
}

void PlatformHarness::open(const std::string& path,
                           std::function<std::unique_ptr<platform::Screen>(platform::Platform&)> make) {
  screens().register_screen(path, std::move(make));
  screens().switch_to(path);
  screens().apply_pending();
}

void PlatformHarness::frames(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    platform_->frame(platform::frame_start_micros(frame_index_ + 1) -
                     platform::frame_start_micros(frame_index_));
    ++frame_index_;
  }
}

void PlatformHarness::press_release(platform::Vec2 at) {
  screens().pointer(platform::PointerEvent::Phase::Press, at);
  screens().pointer(platform::PointerEvent::Phase::Release, at);
}

void PlatformHarness::release_element(const platform::Element& element) {
  press_release(element.screen_rect().centre());
}

}  // namespace test_support
