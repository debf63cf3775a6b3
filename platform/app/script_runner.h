#pragma once
// Carries out script commands against a loop. The headless loop runs frames and waits at
// once; the windowed one lets them pass in real time and asks busy() before the next line.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/app/script.h"
#include "platform/app/script_reader.h"
#include "platform/core/element.h"
#include "platform/core/pad_input.h"
#include "platform/core/screen_manager.h"

namespace platform {

class Platform;

class ScriptLoop {
 public:
  explicit ScriptLoop(Platform& platform) : platform_(platform) {}
  virtual ~ScriptLoop() = default;
  virtual void run_frames(std::int64_t count) = 0;
  virtual void wait_seconds(double seconds) = 0;
  /// A press or a release, dispatched as a person's would be.
  void pointer(PointerEvent::Phase phase, Vec2 pos);
  /// A key press, as a person's: the window's own keys first, then the screens.
  void key(KeyPress press);
  /// A gamepad's event at wall time `now`: its presses go on as keys, its going as a
  /// focus lost.
  void pad(const PadEvent& event, Micros now);
  /// The script's `pad` command; a message when the script asked for the impossible.
  std::optional<std::string> scripted_pad(const PadCommand& command);
  /// Draws the current frame and writes it as a PNG.
  bool screenshot(const std::string& file);

 protected:
  /// Headless there is no window to fill the display with.
  virtual void toggle_fullscreen() {}
  /// Plugs, presses or unplugs the scripted controller. Headless its events go straight
  /// to pad(); the window sends them through its own controller layer. A message on failure.
  virtual std::optional<std::string> drive_scripted_pad(const PadCommand& command);
  /// What PadInput made of pad events, dispatched.
  void dispatch_pad_input(const std::vector<InputEvent>& input);

  Platform& platform_;
  PadInput pads_;

 private:
  bool scripted_pad_plugged_ = false;
};

class ScriptRunner {
 public:
  enum class Outcome { Continue, Quit, Failed };

  ScriptRunner(Platform& platform, ScriptLoop& loop, std::function<void(Json&)> describe_program);

  using ChangeScene = std::function<void(ScreenManager&, const std::string&, double)>;
  /// The program's scene transition, for the change_scene command.
  void set_change_scene(ChangeScene change_scene) { change_scene_ = std::move(change_scene); }

  /// Runs one line; on failure prints "script:LINE: MESSAGE" on stderr.
  Outcome run_line(std::string_view line);
  /// The script has no more lines: Quit at its end, Failed (and the line on stderr) when
  /// the next line could not be read.
  Outcome input_ended(ScriptInput how);

 private:
  Outcome fail(const std::string& message) const;
  Outcome run_command(const ScriptCommand& command);
  Outcome release(const std::string& path);

  Platform& platform_;
  ScriptLoop& loop_;
  std::function<void(Json&)> describe_program_;
  ChangeScene change_scene_;
  std::int64_t line_number_ = 0;
};

/// The process's exit status once a line has ended the script; nothing while it goes on.
std::optional<int> exit_status(ScriptRunner::Outcome outcome);

}  // namespace platform
