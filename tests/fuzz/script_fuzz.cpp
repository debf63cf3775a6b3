// Script lines fed to the real game on the headless platform: every line either runs or
// fails with "script:LINE:", nothing aborts, and every state line is one JSON object.
// Screenshots have no rasterizer and there is no data folder, so no input writes a file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "Game_world/program.h"
#include "platform/app/script_runner.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/core/platform.h"

namespace {

// Long waits cost fuzzing time without reaching new code: a line runs a second and a half of
// game time at most.
constexpr std::int64_t kMostFramesALine = 90;

class FuzzLoop : public platform::ScriptLoop {
 public:
  using ScriptLoop::ScriptLoop;
  void run_frames(std::int64_t count) override {
    for (std::int64_t i = 0; i < std::min(count, kMostFramesALine); ++i) platform_.step();
  }
  void wait_seconds(double seconds) override {
    run_frames(static_cast<std::int64_t>(std::min(seconds, 3600.0) * platform::kFrameHz) + 1);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The levels' data files are read once; each input gets a fresh game over them.
  static std::optional<game::Catalogue> catalogue;
  game::Global global;
  const platform::AppConfig config = game::program_config(global, catalogue);
  if (!catalogue && !config.prepare(MEMORY_RUN_ASSET_DIR)) std::abort();
  platform::HeadlessBackend backend;
  platform::LinesInMemory out;
  platform::Platform platform(backend, platform::UserFiles(std::filesystem::path{}),
                              platform::Random(std::uint64_t{1}), out);
  config.register_screens(platform.screens());
  platform.screens().open(config.default_screen);
  FuzzLoop loop(platform);
  platform::ScriptRunner runner(platform, loop, config.describe_state);
  runner.set_change_scene(config.change_scene);

  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const std::size_t newline = rest.find('\n');
    const std::string_view line = rest.substr(0, newline);
    rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
    out.clear();
    const auto outcome = runner.run_line(line);
    std::istringstream printed_lines(out.text());
    for (std::string printed; std::getline(printed_lines, printed);) {
      if (printed.starts_with('{') && !platform::Json::parse(printed, nullptr, false).is_object()) {
        std::abort();
      }
    }
    if (outcome != platform::ScriptRunner::Outcome::Continue) break;
  }
  return 0;
}
