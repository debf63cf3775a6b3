/*
 * Carries out script commands against a running Platform. ScriptRunner counts and parses each
 * line, then turns the command into calls on a ScriptLoop, which passes pointer, key and pad input
 * to the screens and draws screenshots. Every line ends in an Outcome, which exit_status turns
 * into a status once the script is over. Messages carry the number of the current line, so lines
 * must go through run_line in order, comments and blank ones included.
 */
#include "platform/app/script_runner.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/app/state_line.h"
#include "platform/core/diagnostics.h"
#include "platform/core/platform.h"
#include "platform/core/quoted_input.h"

namespace platform {
namespace {

// Why a screenshot failed, from what the name is and from errno as the write left it.
std::string screenshot_failure(const std::string& file, int error) {
  std::string message = "cannot write screenshot " + quoted_input(file);
  // Asked first, because c_str() would end at the NUL and lstat would look at a different, shorter
  // name.
  if (file.find('\0') != std::string::npos) return message + ": a NUL byte in the name";
  struct stat info {};
  // lstat does not follow links, so a symbolic link is reported as not a regular file even when it
  // points to one. `error` was copied before this call, which may change errno.
  if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return message + ": not a regular file";
  }
  if (error != 0) message += std::string(": ") + std::strerror(error);
  return message;
}

}  // namespace

void ScriptLoop::pointer(PointerEvent::Phase phase, Vec2 pos) {
  platform_.screens().pointer(phase, pos);
}

void ScriptLoop::key(KeyPress press) {
  // A key that toggles fullscreen is used up here and never reaches the screen.
  if (toggles_fullscreen(press)) {
    toggle_fullscreen();
  } else {
    platform_.screens().key(press);
  }
}

void ScriptLoop::pad(const PadEvent& event, Micros now) {
  std::vector<InputEvent> input;
  // One pad event may give several input events or none; they are dispatched in the order they
  // were added.
  pads_.take(event, now, input);
  dispatch_pad_input(input);
}

void ScriptLoop::dispatch_pad_input(const std::vector<InputEvent>& input) {
  for (const InputEvent& event : input) {
    if (event.kind == InputEvent::Kind::Key) key(event.press);
    if (event.kind == InputEvent::Kind::FocusLost) platform_.screens().focus_lost();
  }
}

std::optional<std::string> ScriptLoop::scripted_pad(const PadCommand& command) {
  using Action = PadCommand::Action;
  if (command.action == Action::Connect && scripted_pad_plugged_) {
    return "pad connect: the scripted controller is already connected";
  }
  // Both a press and a disconnect need a connected controller, so a script that forgot "pad
  // connect" fails with a message instead of going on without effect.
  if (command.action != Action::Connect && !scripted_pad_plugged_) {
    return "pad " +
           std::string(command.action == Action::Disconnect ? "disconnect"
                                                            : pad_button_name(command.button)) +
           ": no scripted controller is connected (pad connect first)";
  }
  if (auto failed = drive_scripted_pad(command)) return failed;
  // Changed only after the command went through, so a failed connect can be tried again. A press
  // leaves it as it is.
  if (command.action != Action::Press) scripted_pad_plugged_ = command.action == Action::Connect;
  return std::nullopt;
}

std::optional<std::string> ScriptLoop::drive_scripted_pad(const PadCommand& command) {
  // One id for the one scripted controller; a real pad never reaches a headless run.
  constexpr int kScriptedPad = 0;
  const Micros now = platform_.now();
  switch (command.action) {
    case PadCommand::Action::Connect:
      pad({.kind = PadEvent::Kind::Connected, .pad = kScriptedPad}, now);
      break;
    case PadCommand::Action::Disconnect:
      pad({.kind = PadEvent::Kind::Disconnected, .pad = kScriptedPad}, now);
      break;
    case PadCommand::Action::Press:
      // Down first, then up, both with the same time: a scripted press has no length.
      for (const bool down : {true, false}) {
        pad({.kind = PadEvent::Kind::Button,
             .pad = kScriptedPad,
             .button = command.button,
             .down = down},
            now);
      }
      break;
  }
  return std::nullopt;
}

bool ScriptLoop::screenshot(const std::string& file) {
  DrawList frame;
  platform_.screens().draw(frame);
  return platform_.backend().screenshot(frame, file);
}

ScriptRunner::ScriptRunner(Platform& platform, ScriptLoop& loop,
                           std::function<void(Json&)> describe_program)
    : platform_(platform), loop_(loop), describe_program_(std::move(describe_program)) {}

ScriptRunner::Outcome ScriptRunner::fail(const std::string& message) const {
  // Brings out what was already printed before the error, so the two keep their order when both
  // streams go to the same place.
  std::fflush(stdout);
  report(Severity::Error, "script:" + std::to_string(line_number_) + ": " + message);
  return Outcome::Failed;
}

ScriptRunner::Outcome ScriptRunner::run_line(std::string_view line) {
  ++line_number_;
  auto parsed = parse_script_line(line);
  if (auto* message = std::get_if<std::string>(&parsed)) return fail(*message);
  const Outcome outcome = run_command(std::get<ScriptCommand>(parsed));
  // The game's own lines are part of what a driver reads: losing one ends the run too.
  if (outcome == Outcome::Continue && platform_.output_failed()) {
    return fail("cannot write to standard output");
  }
  // The game's Quit, pressed by this line, ends the script as its own quit does.
  if (outcome == Outcome::Continue && platform_.quit_requested()) return Outcome::Quit;
  return outcome;
}

ScriptRunner::Outcome ScriptRunner::run_command(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::Nothing:
      return Outcome::Continue;
    case Kind::Wait:
      loop_.wait_seconds(command.seconds);
      return Outcome::Continue;
    case Kind::Frames:
      loop_.run_frames(command.frames);
      return Outcome::Continue;
    case Kind::Release:
      return release(command.argument);
    case Kind::Click:
      loop_.pointer(PointerEvent::Phase::Press, command.point);
      loop_.pointer(PointerEvent::Phase::Release, command.point);
      return Outcome::Continue;
    case Kind::Key:
      loop_.key(command.press);
      return Outcome::Continue;
    case Kind::Pad:
      if (const auto failed = loop_.scripted_pad(command.pad)) return fail(*failed);
      return Outcome::Continue;
    case Kind::State:
      // An indent of -1 keeps the state on a single line, as a driver reading line by line needs.
      // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
      if (!platform_.print_line(build_state_line(platform_, describe_program_)
                                    .dump(-1, ' ', false, Json::error_handler_t::replace))) {
        return fail("cannot write the state line to standard output");
      }
      return Outcome::Continue;
    case Kind::Screenshot:
      // Cleared so that a failure which sets no errno is not explained by an older, unrelated
      // error.
      errno = 0;
      if (!loop_.screenshot(command.argument)) {
        return fail(screenshot_failure(command.argument, errno));
      }
      return Outcome::Continue;
    case Kind::ChangeScene:
      // Calling an empty std::function would throw, so a program without the hook gets a script
      // error instead.
      if (!change_scene_) return fail("change_scene: this program has no scene transition");
      change_scene_(platform_.screens(), command.argument, command.seconds);
      return Outcome::Continue;
    case Kind::Quit:
      return Outcome::Quit;
  }
  return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::input_ended(ScriptInput how) {
  if (how == ScriptInput::Line || how == ScriptInput::End) return Outcome::Quit;
  ++line_number_;
  return fail(how == ScriptInput::TooLong ? "a line over 64 KiB" : "cannot read script");
}

ScriptRunner::Outcome ScriptRunner::release(const std::string& path) {
  const Screen* screen = platform_.screens().current();
  // With no current screen the lookup is skipped and the path is reported as not found.
  const Element* element = screen != nullptr ? find_script_element(*screen, path) : nullptr;
  if (element == nullptr) return fail("no element at " + quoted_input(path));
  // Worked out before the press, which may change the screen; `element` is not used after that.
  const Vec2 point = script_target_point(*element);
  loop_.pointer(PointerEvent::Phase::Press, point);
  loop_.pointer(PointerEvent::Phase::Release, point);
  return Outcome::Continue;
}

// No value means the script goes on. A failed script gives 2, the same status run_app gives for a
// wrong command line.
std::optional<int> exit_status(ScriptRunner::Outcome outcome) {
  switch (outcome) {
    case ScriptRunner::Outcome::Continue:
      return std::nullopt;
    case ScriptRunner::Outcome::Quit:
      return 0;
    case ScriptRunner::Outcome::Failed:
      return 2;
  }
  return std::nullopt;
}

}  // namespace platform
