#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/app/clock_seed.h"
#include "platform/app/desktop_animations.h"
#include "platform/app/headless_loop.h"
#include "platform/app/line_queue.h"
#include "platform/app/locale_root.h"
#include "platform/app/options.h"
#include "platform/app/preferences_file.h"
#include "platform/app/script_reader.h"
#include "platform/app/standard_streams.h"
#include "platform/app/stop_signals.h"
#include "platform/app/window_loop.h"
#include "platform/app/window_settings.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/window/sdl_window.h"
#include "platform/core/diagnostics.h"
#include "platform/core/platform.h"
#include "platform/core/quoted_input.h"
#include "platform/core/translate.h"

#ifndef MEMORY_RUN_VERSION
#define MEMORY_RUN_VERSION "0.0.0"
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr Vec2 kWindowSize{1280, 720};

Vec2 window_size(const Options& options) {
  if (!options.size) return kWindowSize;
  return {static_cast<double>(options.size->first), static_cast<double>(options.size->second)};
}

// Where an installed program keeps its images and sounds, relative to its own folder.
#ifndef MEMORY_RUN_ASSETS_FROM_BIN
#define MEMORY_RUN_ASSETS_FROM_BIN "../share/games/memory-run"
#endif

// Found from the program's own location, so a moved or DESTDIR install still works; then
// the build tree's build/<preset>/assets beside bin/. Never the working folder: the game
// must not change with where it was started from.
std::vector<fs::path> asset_candidates() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const fs::path bin = exe.parent_path();
  return {(bin / MEMORY_RUN_ASSETS_FROM_BIN).lexically_normal(), bin / "assets",
          bin.parent_path() / "assets"};
}

std::optional<fs::path> find_asset_root(const std::vector<fs::path>& candidates) {
  std::error_code error;
  for (const fs::path& candidate : candidates) {
    if (fs::is_directory(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::string no_assets_message(const std::vector<fs::path>& candidates) {
  if (candidates.empty()) return "no game assets: cannot tell where the program itself is";
  std::string message = "no game assets: looked in " + candidates.front().string();
  for (std::size_t i = 1; i < candidates.size(); ++i) message += ", " + candidates[i].string();
  return message;
}

int fail_usage(const std::string& executable, const std::string& message) {
  report(Severity::Error, executable + ": " + message);
  return 2;
}

bool screen_exists(const AppConfig& config, const std::string& path) {
  HeadlessBackend probe_backend;
  StandardOut out;
  Platform probe(probe_backend, UserFiles(fs::path{}), Random(0), out);
  if (config.register_screens) config.register_screens(probe.screens());
  return probe.screens().has_screen(path);
}

// Without a folder for the records the game is still worth playing: it says so once and
// keeps no records, rather than writing them wherever it was started.
UserFiles make_user_files(const Options& options, const AppConfig& config) {
  const std::optional<fs::path> dir =
      options.data_dir ? fs::path(*options.data_dir) : UserFiles::default_dir(config.executable);
  if (!dir) {
    report(
        Severity::Warning,
        config.executable + ": no data folder (set HOME or XDG_DATA_HOME); records are not kept");
    return UserFiles(fs::path{});
  }
  UserFiles files(*dir);
  if (files.ensure_dir()) {
    std::vector<std::string> own = config.data_files;
    own.emplace_back(kWindowSettingsFile);
    files.remove_cut_off_writes(own);
  }
  return files;
}

void start_first_screen(Platform& platform, const AppConfig& config, const std::string& first) {
  if (config.register_screens) config.register_screens(platform.screens());
  platform.screens().open(first);
}

int run_headless(const Options& options, const AppConfig& config, const std::string& first,
                 const fs::path& assets, ScriptReader* script) {
  HeadlessBackend backend(
      window_size(options),
      [assets](const DrawList& frame, Vec2 size, const std::string& file,
               const std::vector<std::string>& told) {
        return sdl::write_png_software(frame, size, assets, file, 1.0, told);
      },
      [assets](const std::string& path) -> std::string {
        // In the words the window's loader would use for the same file.
        struct stat info {};
        if (::stat((assets / path).c_str(), &info) != 0) return std::strerror(errno);
        if (!S_ISREG(info.st_mode)) return "not a regular file";
        return {};
      });
  StandardOut out;
  Platform platform(backend, make_user_files(options, config), Random(options.seed, clock_seed),
                    out);
  start_first_screen(platform, config, first);
  if (script == nullptr) return 0;
  HeadlessLoop loop(platform);
  ScriptRunner runner(platform, loop, config.describe_state);
  runner.set_change_scene(config.change_scene);
  return loop.run_script(*script, runner);
}

// The window has left the screen and all that must last is written; what is left is
// freeing, which the end of the process does at once, where tearing SDL down waits on the
// X server for each surface, window and connection. A build that looks for leaks frees
// it all, as every other run does.
void end_windowed_run(int status) {
#if !defined(__SANITIZE_ADDRESS__)
  std::fflush(nullptr);
  std::_Exit(status);
#else
  (void)status;
#endif
}

int run_windowed(const Options& options, const AppConfig& config, const std::string& first,
                 const fs::path& assets) {
  int script_fd = 0;
  if (options.script && *options.script != "-") {
    script_fd = open(options.script->c_str(), O_RDONLY | O_CLOEXEC);
    if (script_fd < 0)
      return fail_usage(config.executable, "cannot read script " + quoted_input(*options.script));
  }
  std::string error;
  UserFiles files = make_user_files(options, config);
  const WindowState saved = load_window_settings(files);
  const Preferences chosen = load_preferences(files, config.languages);
  auto window =
      sdl::SdlWindow::open(config.title, first_window_state(options.size, saved), assets, error);
  if (!window) {
    if (script_fd > 0) close(script_fd);
    report(Severity::Error, config.executable + ": " + error);
    return 1;
  }
  StandardOut out;
  Platform platform(window->backend(), std::move(files), Random(options.seed, clock_seed), out);
  // Asked only while the player has not chosen, and never headless: a script's run must
  // not depend on the desktop it runs on.
  if (!chosen.motion) platform.set_desktop_motion(motion_for_desktop(desktop_animations_enabled()));
  platform.set_preferences(chosen);
  start_first_screen(platform, config, first);
  SettingsKeeper settings(platform.files(), {saved, chosen});
  SdlLoopWindow loop_window(*window, &settings, &platform.preferences());
  WindowLoop loop(platform, loop_window);
  int status = 0;
  if (!options.script) {
    status = loop.run(nullptr, nullptr);
  } else {
    sdl::SdlWindow* waker = window.get();
    LineQueue lines(script_fd, script_fd > 0, [waker] { waker->wake(); });
    ScriptRunner runner(platform, loop, config.describe_state);
    runner.set_change_scene(config.change_scene);
    status = loop.run(&runner, &lines);
  }
  settings.flush({window->state(), platform.preferences()});
  end_windowed_run(status);
  return status;
}

}  // namespace

int run_app(int argc, char** argv, const AppConfig& config) {
  guard_standard_streams();
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = parse_options(args);
  if (auto* message = std::get_if<std::string>(&parsed))
    return fail_usage(config.executable, *message);
  const Options& options = std::get<Options>(parsed);
  if (options.headless) catch_stop_signals();
  if (options.help) {
    std::fputs(usage_text(config.executable).c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("%s %s\n", config.executable.c_str(), MEMORY_RUN_VERSION);
    return 0;
  }
  // After --help and --version, which stay in English.
  set_up_translations(config.executable, locale_root());
  const std::vector<fs::path> candidates = asset_candidates();
  const std::optional<fs::path> assets = find_asset_root(candidates);
  if (!assets) {
    report(Severity::Error, config.executable + ": " + no_assets_message(candidates));
    return 1;
  }
  if (config.prepare && !config.prepare(*assets)) return 1;
  const std::string first = options.screen.value_or(config.default_screen);
  if (!screen_exists(config, first))
    return fail_usage(config.executable, "no screen at " + quoted_input(first));
  if (!options.headless) return run_windowed(options, config, first, *assets);
  if (!options.script) return run_headless(options, config, first, *assets, nullptr);
  int script_fd = 0;
  if (*options.script != "-") {
    script_fd = open(options.script->c_str(), O_RDONLY | O_CLOEXEC);
    if (script_fd < 0)
      return fail_usage(config.executable, "cannot read script " + quoted_input(*options.script));
  }
  ScriptReader script(script_fd, stop_signal_fd());
  const int status = run_headless(options, config, first, *assets, &script);
  if (script_fd > 0) close(script_fd);
  return status;
}

}  // namespace platform
