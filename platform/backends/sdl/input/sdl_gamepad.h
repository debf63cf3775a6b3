#pragma once
// Gamepads through SDL's game-controller layer and its mapping database; SDL itself adds
// the player's own mappings from SDL_GAMECONTROLLERCONFIG and SDL_GAMECONTROLLERCONFIG_FILE
// when the layer starts. Every controller is opened as it is plugged in, those present at
// the start included, and what it does is reported as the core's pad events.
//
// A virtual controller can be plugged in for scripted play: its buttons are set through
// SDL and come back by the same road as a real pad's, events and all.
#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/input_event.h"

namespace platform::sdl {

inline constexpr Uint32 kPadPollMs = 20;

class SdlGamepads {
 public:
  SdlGamepads() = default;
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;
  ~SdlGamepads() { stop(); }

  /// Starts the controller layer once; without it (one line on stderr) play goes on
  /// without pads.
  void start();
  bool started() const { return started_; }
  /// Closes every controller and stops the layer; call before SDL's video stops.
  void stop();

  bool any_open() const { return !open_.empty(); }
  /// Waits up to `timeout_ms` (-1: for ever) for any event, as SDL_WaitEventTimeout does.
  /// SDL cannot sleep on a controller's input: with one open its own wait looks every
  /// millisecond, some 2% of a core for a game that stands still. This looks every
  /// kPadPollMs, which a press can be late by: some 0.3% of a core.
  std::optional<SDL_Event> wait_for_event(int timeout_ms) const;

  /// True when `event` was a controller's; what it means is appended to `out`.
  bool take(const SDL_Event& event, std::vector<InputEvent>& out);

  /// Plugs the virtual controller in; a message when SDL cannot make one.
  std::optional<std::string> plug_virtual(std::vector<InputEvent>& out);
  void set_virtual_button(PadButton button, bool down, std::vector<InputEvent>& out);
  void unplug_virtual(std::vector<InputEvent>& out);

 private:
  /// Lets SDL read the virtual controller and takes the controller events it queued.
  void pump(std::vector<InputEvent>& out);
  void opened(int device_index, std::vector<InputEvent>& out);
  void closed(SDL_JoystickID id, std::vector<InputEvent>& out);
  void detach_virtual();

  bool started_ = false;
  bool running_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  SDL_Joystick* virtual_ = nullptr;  // our own handle, to set its buttons
};

}  // namespace platform::sdl
