#pragma once
// A headless platform for tests: fixed 1/60 s frames, a private data folder, output kept.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/headless_loop.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/core/platform.h"

namespace test_support {

class PlatformHarness {
 public:
  explicit PlatformHarness(std::uint64_t seed = 1);
  ~PlatformHarness();

  platform::Platform& platform() { return *platform_; }
  platform::ScreenManager& screens() { return platform_->screens(); }
  platform::HeadlessBackend& backend() { return backend_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }
  std::string output() const { return out_.text(); }

  /// Registers a screen built by `make` and makes it current.
  void open(const std::string& path,
            std::function<std::unique_ptr<platform::Screen>(platform::Platform&)> make);
  void frames(std::int64_t count);
  /// One frame that lasts `dt`: a long frame, as after a stall.
  void long_frame(platform::Micros dt) { platform_->frame(dt); }
  void press_release(platform::Vec2 at);
  void release_element(const platform::Element& element);

 private:
  std::filesystem::path data_dir_;
  platform::LinesInMemory out_;
  platform::HeadlessBackend backend_;
  std::unique_ptr<platform::Platform> platform_;
  std::unique_ptr<platform::HeadlessLoop> loop_;
};

}  // namespace test_support
