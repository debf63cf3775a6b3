#pragma once
// A bare screen on a headless backend that records every asset it is asked to load, for
// tests of elements that load images or sounds when they join a screen.
#include <string>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/core/screen.h"

namespace test_support {

struct AssetRecordingScreen {
  std::vector<std::string> checked;  // asset paths asked for, in order
  platform::HeadlessBackend backend{{1280, 720}, {}, [this](const std::string& path) {
                                      checked.push_back(path);
                                      return std::string();
                                    }};
  platform::LinesInMemory out;
  platform::Platform platform{backend, platform::UserFiles("/nonexistent"), platform::Random(1),
                              out};
  platform::Screen screen{"test", platform};
};

}  // namespace test_support
