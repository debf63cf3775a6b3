/*
 * Follows controllers as they come, act and go, and turns SDL's events about them into pad events
 * appended to a caller's list. Real events enter through take; scripted presses set the virtual
 * joystick's state, and pump then fetches the resulting events and hands them to the same take.
 * open_ maps SDL's instance ids to the controllers held, and virtual_ is a second, separate handle
 * on the scripted one. The layer must be running before a virtual pad can be attached, so
 * plug_virtual calls start itself.
 */
#include "platform/backends/sdl/input/sdl_gamepad.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/core/diagnostics.h"
#include "platform/core/quoted_input.h"
#include "platform/core/regular_file.h"

namespace platform::sdl {
namespace {

// The one mapping both ways: a person's pad into the game, a script's press onto the
// virtual pad.
constexpr std::pair<PadButton, SDL_GameControllerButton> kButtons[] = {
    {PadButton::A, SDL_CONTROLLER_BUTTON_A},
    {PadButton::B, SDL_CONTROLLER_BUTTON_B},
    {PadButton::Start, SDL_CONTROLLER_BUTTON_START},
    {PadButton::Up, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {PadButton::Down, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {PadButton::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {PadButton::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

// Buttons outside the table, such as the shoulders, give nothing, and add_button then drops the
// event.
std::optional<PadButton> pad_button(Uint8 button) {
  for (const auto& [pad, sdl] : kButtons) {
    if (sdl == button) return pad;
  }
  return std::nullopt;
}

SDL_GameControllerButton sdl_button(PadButton button) {
  for (const auto& [pad, sdl] : kButtons) {
    if (pad == button) return sdl;
  }
  return SDL_CONTROLLER_BUTTON_A;
}

void add_button(const SDL_ControllerButtonEvent& event, std::vector<InputEvent>& out) {
  const std::optional<PadButton> button = pad_button(event.button);
  if (!button) return;
  out.emplace_back(PadEvent{.kind = PadEvent::Kind::Button,
                            .pad = event.which,
                            .button = *button,
                            .down = event.state == SDL_PRESSED});
}

void add_axis(const SDL_ControllerAxisEvent& event, std::vector<InputEvent>& out) {
  // The left stick alone steers; the right stick and the triggers are dropped here.
  if (event.axis != SDL_CONTROLLER_AXIS_LEFTX && event.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  // SDL's y grows downward already, as the screen's does.
  const double value = std::clamp(event.value / 32767.0, -1.0, 1.0);
  out.emplace_back(
      PadEvent{.kind = PadEvent::Kind::Axis,
               .pad = event.which,
               .axis = event.axis == SDL_CONTROLLER_AXIS_LEFTX ? PadAxis::X : PadAxis::Y,
               .value = value});
}

// SDL reads the player's mapping file by name as the layer starts: a FIFO there would
// hold the game up until a writer came, a device would be read without end.
void skip_unusable_mapping_file() {
  // The hint falls back to the environment variable of the same name, so this sees the file a
  // player set there.
  const char* file = SDL_GetHint(SDL_HINT_GAMECONTROLLERCONFIG_FILE);
  if (file == nullptr || *file == '\0') return;
  const auto what = not_regular_file(file);
  if (!what) return;
  platform::warn(
      platform::formatted("SDL_GAMECONTROLLERCONFIG_FILE %s is %s; its mappings are skipped",
                          quoted_input(file).c_str(), what->c_str()));
  // Over the environment variable, which SDL would otherwise read again.
  SDL_SetHintWithPriority(SDL_HINT_GAMECONTROLLERCONFIG_FILE, "", SDL_HINT_OVERRIDE);
}

}  // namespace

void SdlGamepads::start() {
  if (started_) return;
  // Set before the outcome is known: a failed start is not tried again and its warning is told
  // once. Whether the layer really works is running_.
  started_ = true;
  skip_unusable_mapping_file();
  // A is the south button and B the east one on every pad, whatever they are labelled.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    platform::warn(platform::formatted("no gamepads: %s", SDL_GetError()));
    return;
  }
  running_ = true;
}

void SdlGamepads::stop() {
  if (!running_) return;
  running_ = false;
  // Must come before the subsystem quits, as it still asks SDL about its joysticks. The controller
  // opened on the virtual pad stays in open_ and is closed by the loop below. No Disconnected
  // events are reported on this path.
  detach_virtual();
  for (const auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  open_.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::opened(int device_index, std::vector<InputEvent>& out) {
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (controller == nullptr) {
    platform::warn(platform::formatted("cannot open a gamepad: %s", SDL_GetError()));
    return;
  }
  // Device indices shift as pads come and go, while an instance id stays with its pad until it is
  // unplugged, so the id is the key and the pad number reported.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (open_.contains(id)) {  // reported twice: at the start and as plugged in
    // SDL counts the opens of a controller and returned the one already held, so this gives back
    // the extra count and leaves the held pointer valid.
    SDL_GameControllerClose(controller);
    return;
  }
  open_[id] = controller;
  out.emplace_back(PadEvent{.kind = PadEvent::Kind::Connected, .pad = id});
}

void SdlGamepads::closed(SDL_JoystickID id, std::vector<InputEvent>& out) {
  const auto found = open_.find(id);
  // An id that was never opened, or was already closed, reports nothing, so Disconnected follows a
  // Connected for the same pad.
  if (found == open_.end()) return;
  SDL_GameControllerClose(found->second);
  open_.erase(found);
  out.emplace_back(PadEvent{.kind = PadEvent::Kind::Disconnected, .pad = id});
}

bool SdlGamepads::take(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // On this event `which` is a device index; on the removal below it is an instance id. The
      // two are not interchangeable.
      opened(event.cdevice.which, out);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      closed(event.cdevice.which, out);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      add_button(event.cbutton, out);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      add_axis(event.caxis, out);
      return true;
    default:
      // Raw joystick events, which SDL sends beside the controller ones, are claimed as well but
      // add nothing to `out`. Without this they would pass for events of some other source.
      return event.type >= SDL_JOYAXISMOTION && event.type <= SDL_CONTROLLERSENSORUPDATE;
  }
}

std::optional<SDL_Event> SdlGamepads::wait_for_event(int timeout_ms) const {
  // A negative timeout becomes a deadline that is never reached.
  const Uint64 until = timeout_ms < 0 ? UINT64_MAX : SDL_GetTicks64() + timeout_ms;
  while (true) {
    SDL_PumpEvents();
    SDL_Event event;
    // The queue is looked at before the clock, so a timeout of 0 still returns an event that is
    // waiting.
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) return event;
    const Uint64 now = SDL_GetTicks64();
    if (now >= until) return std::nullopt;
    // Sleeps no longer than the time left: a timeout of 50 ms is waited out in naps of about 20,
    // 20 and 10.
    SDL_Delay(static_cast<Uint32>(std::min<Uint64>(until - now, kPadPollMs)));
  }
}

void SdlGamepads::pump(std::vector<InputEvent>& out) {
  SDL_PumpEvents();
  SDL_Event events[16];
  int count = 0;
  // Only the controllers' own events: the window's stay queued for the loop, in order.
  while ((count = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                                 SDL_CONTROLLERSENSORUPDATE)) > 0) {
    for (int i = 0; i < count; ++i) take(events[i], out);
  }
}

std::optional<std::string> SdlGamepads::plug_virtual(std::vector<InputEvent>& out) {
  start();
  if (!running_) return "pad connect: no gamepad support in SDL here";
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Memory Run scripted pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  // This handle is for setting buttons. The game-controller handle is opened separately, by
  // opened(), when pump meets the event that announces the device.
  virtual_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (virtual_ == nullptr) {
    // Attached but not openable: taken out again, so no dead pad stays in SDL's list.
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    return std::string("pad connect: cannot make a virtual controller: ") + SDL_GetError();
  }
  // Besides the virtual pad's Connected, this may deliver those of real pads that start() has just
  // found.
  pump(out);
  return std::nullopt;
}

void SdlGamepads::set_virtual_button(PadButton button, bool down, std::vector<InputEvent>& out) {
  if (virtual_ == nullptr) return;
  // This records the new state; SDL turns it into a button event when it next updates its
  // joysticks, which the pump below brings about.
  SDL_JoystickSetVirtualButton(virtual_, sdl_button(button), down ? SDL_PRESSED : SDL_RELEASED);
  pump(out);
}

void SdlGamepads::detach_virtual() {
  if (virtual_ == nullptr) return;
  // Read while the handle is still open; after the close there is nothing to ask, and the loop
  // needs the id to find the device.
  const SDL_JoystickID id = SDL_JoystickInstanceID(virtual_);
  SDL_JoystickClose(virtual_);
  virtual_ = nullptr;
  // SDL detaches by device index, which moves as pads come and go.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
}

void SdlGamepads::unplug_virtual(std::vector<InputEvent>& out) {
  if (virtual_ == nullptr) return;
  detach_virtual();
  // Fetches the removal event the detach queued, through which closed() releases the controller
  // and reports Disconnected.
  pump(out);
}

}  // namespace platform::sdl
