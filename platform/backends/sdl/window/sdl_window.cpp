#include "platform/backends/sdl/window/sdl_window.h"

#include <SDL.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/backends/sdl/draw/partial_redraw.h"
#include "platform/backends/sdl/draw/sdl_draw.h"
#include "platform/backends/sdl/input/sdl_events.h"
#include "platform/backends/sdl/input/sdl_gamepad.h"
#include "platform/backends/sdl/pictures/media_libraries.h"
#include "platform/backends/sdl/pictures/png_file.h"
#include "platform/backends/sdl/probe/frame_probe.h"
#include "platform/backends/sdl/sdl_handles.h"
#include "platform/backends/sdl/sound/sdl_audio.h"
#include "platform/backends/sdl/window/leak_check.h"
#include "platform/backends/sdl/window/page_warmer.h"
#include "platform/backends/sdl/window/real_window_size.h"
#include "platform/core/diagnostics.h"

namespace platform::sdl {
namespace {

constexpr Uint32 kVideoSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// The Backend the core draws through; it borrows the renderer from the window.
class WindowBackend final : public Backend {
 public:
  WindowBackend(SDL_Renderer* renderer, const std::filesystem::path& asset_root, Vec2 viewport)
      : renderer_(renderer),
        asset_root_(asset_root),
        caches_(asset_root),
        audio_(asset_root),
        viewport_(viewport) {
    SDL_RendererInfo info{};
    // A GPU's back buffer is undefined after a present; only software keeps its pixels.
    partial_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name) == "software";
    if (partial_) {
      // The first frame's surface, warmed while the first screen is built and decoded.
      const SDL_Surface* surface = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
      if (surface != nullptr) {
        warmer_.start(surface->pixels, static_cast<std::size_t>(surface->pitch) * surface->h);
      }
    }
  }
  ~WindowBackend() override {
    warmer_.finish();
    caches_.drop_textures();
  }

  Vec2 viewport() const override { return viewport_; }
  void set_viewport(Vec2 viewport) {
    // The game grows and shrinks with the window: what was decoded for the old size may
    // now be far too large for the new one.
    if (viewport.x != viewport_.x || viewport.y != viewport_.y) caches_.images.view_resized();
    viewport_ = viewport;
  }
  void drop_textures() {
    caches_.drop_textures();
    redraw_.forget();
  }
  /// The window's pixels may no longer be the last frame's: the next present is whole.
  void redraw_all() { redraw_.forget(); }
  bool presented() const { return presented_; }
  FrameProbe& probe() { return probe_; }

  bool preload_image(const std::string& path) override;
  void screen_closed() override { caches_.drop_textures(); }
  bool load_sound(const std::string& path) override { return audio_.load(path); }
  void play_sound(const std::string& path) override { audio_.play(path); }
  void set_volume(int percent) override { audio_.set_volume(percent); }
  bool fullscreen() const override;
  void set_fullscreen(bool on) override;
  void present(const DrawList& frame) override;
  bool screenshot(const DrawList& frame, const std::string& file) override;

 private:
  void report_first_frame();
  /// Draws and shows what changed since the last present, straight to the window surface.
  void present_changes(const DrawList& frame);
  /// Drawable pixels per window pixel: 2 on a typical HiDPI display, else 1.
  double pixel_scale() const;

  SDL_Renderer* renderer_;
  std::filesystem::path asset_root_;
  DrawCaches caches_;
  bool partial_ = false;
  PartialRedraw redraw_;
  SDL_Surface* window_surface_ = nullptr;  // the one the last frame went to
  AudioMixer audio_;
  Vec2 viewport_;
  bool presented_ = false;
  PageWarmer warmer_;  // done by the end of the first present
  FrameProbe probe_;
  std::vector<std::string> deferred_preloads_;
  // The start-up benchmark's probe: when MEMORY_RUN_REPORT_FIRST_FRAME is set, the wall
  // time of the first present goes to stderr, to be set against the time of exec.
  bool report_first_frame_ = std::getenv("MEMORY_RUN_REPORT_FIRST_FRAME") != nullptr;
};

// A preload reads the picture's header, so a bad file is told at once; its pixels are
// decoded when it is first drawn, at the size drawn. Until the first frame is up, even the
// header waits: a preload only checks that the file is there.
bool WindowBackend::preload_image(const std::string& path) {
  if (presented_) return caches_.images.preload(path);
  deferred_preloads_.push_back(path);
  std::error_code error;
  return std::filesystem::is_regular_file(asset_root_ / path, error);
}

bool WindowBackend::fullscreen() const {
  return (SDL_GetWindowFlags(SDL_RenderGetWindow(renderer_)) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowBackend::set_fullscreen(bool on) {
  if (on == fullscreen()) return;
  redraw_all();
  // The size change that follows reaches the game as a resize, like any other.
  if (SDL_SetWindowFullscreen(SDL_RenderGetWindow(renderer_),
                              on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    platform::warn(platform::formatted("cannot toggle fullscreen: %s", SDL_GetError()));
  }
}

// From SDL's two sizes of the window, which agree with each other even where they are
// not the size the window really has.
double WindowBackend::pixel_scale() const {
  int pixels = 0;
  int points = 0;
  SDL_GetWindowSize(SDL_RenderGetWindow(renderer_), &points, nullptr);
  if (SDL_GetRendererOutputSize(renderer_, &pixels, nullptr) != 0 || points <= 0) return 1;
  return static_cast<double>(pixels) / points;
}

void WindowBackend::present(const DrawList& frame) {
  if (partial_) {
    present_changes(frame);
  } else {
    draw_frame(renderer_, caches_, frame, pixel_scale());
    SDL_RenderPresent(renderer_);
  }
  caches_.texts.end_frame();
  probe_.frame_done();
  if (presented_) return;
  presented_ = true;
  warmer_.finish();
  if (report_first_frame_) report_first_frame();
  for (const std::string& path : deferred_preloads_) caches_.images.preload(path);
  deferred_preloads_ = {};
}

void WindowBackend::present_changes(const DrawList& frame) {
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  // A new surface (after a resize, say) holds nothing of the last frame.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface != window_surface_) redraw_.forget();
  window_surface_ = surface;
  caches_.target = surface;  // fetched anew each frame: a resize frees the old one
  const std::vector<SDL_Rect> areas = redraw_.draw(renderer_, caches_, frame, pixel_scale());
  if (areas.empty()) return;
  SDL_RenderFlush(renderer_);
  // Only the changed rectangles go to the display; the rest is already there.
  if (SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size())) != 0)
    SDL_RenderPresent(renderer_);
}

void WindowBackend::report_first_frame() {
  report_first_frame_ = false;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  platform::warn(platform::formatted("first frame presented at %lld.%06ld",
                                     static_cast<long long>(now.tv_sec), now.tv_nsec / 1000));
}

// Encoded from what was drawn, before presenting it, so the file is the frame on screen;
// row by row, so a screenshot at 4K costs a band of rows, not copies of the frame.
bool WindowBackend::screenshot(const DrawList& frame, const std::string& file) {
  caches_.target = partial_ ? SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_)) : nullptr;
  const double scale = pixel_scale();
  draw_frame(renderer_, caches_, frame, scale);
  // No more than the window shows, where SDL's idea of its size is larger.
  const bool written = write_png(renderer_, file,
                                 PixelSize{static_cast<int>(std::lround(viewport_.x * scale)),
                                           static_cast<int>(std::lround(viewport_.y * scale))});
  const int why = errno;
  SDL_RenderPresent(renderer_);
  redraw_.forget();  // drawn whole, past the record of what the window shows
  errno = why;
  return written;
}

class SdlWindowImpl final : public SdlWindow {
 public:
  SdlWindowImpl(WindowPtr window, RendererPtr renderer, const std::filesystem::path& asset_root,
                PixelSize normal_size);
  ~SdlWindowImpl() override;

  Backend& backend() override { return *backend_; }
  void poll(std::vector<InputEvent>& out) override;
  void wait_for_event(Micros timeout) override;
  void wake() override;
  Micros now() const override;
  bool vsync() const override { return vsync_; }
  WindowState state() const override;
  std::optional<std::string> plug_virtual_pad(std::vector<InputEvent>& out) override {
    return gamepads_.plug_virtual(out);
  }
  void set_virtual_pad_button(PadButton button, bool down, std::vector<InputEvent>& out) override {
    gamepads_.set_virtual_button(button, down, out);
  }
  void unplug_virtual_pad(std::vector<InputEvent>& out) override { gamepads_.unplug_virtual(out); }

 private:
  void take(const SDL_Event& event, std::vector<InputEvent>& out);
  /// Lays the game out to the size the window really has now; true when it changed.
  bool take_real_size();
  /// Keeps the size the window has with its frame back, the one a restart returns to.
  void remember_size(PixelSize size);
  void start_gamepads();

  MediaLibraries libraries_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<WindowBackend> backend_;
  Uint32 wake_event_ = 0;
  bool vsync_ = false;
  Uint64 start_ticks_ = SDL_GetPerformanceCounter();
  Uint64 ticks_per_second_ = SDL_GetPerformanceFrequency();
  // An event that wait_for_event() took off the queue to see it; poll() hands it on first.
  std::optional<SDL_Event> waited_;
  SdlGamepads gamepads_;
  PixelSize normal_size_;
};

Vec2 to_vec(PixelSize size) {
  return {static_cast<double>(size.width), static_cast<double>(size.height)};
}

SdlWindowImpl::SdlWindowImpl(WindowPtr window, RendererPtr renderer,
                             const std::filesystem::path& asset_root, PixelSize normal_size)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      backend_(std::make_unique<WindowBackend>(renderer_.get(), asset_root,
                                               to_vec(real_window_size(window_.get())))),
      wake_event_(SDL_RegisterEvents(1)),
      normal_size_(normal_size) {
  SDL_RendererInfo info{};
  // The software renderer reports vsync when asked for it, but its present never waits.
  vsync_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
           std::string_view(info.name) != "software";
  ignore_unused_events();
  start_size_notices(window_.get());
}

SdlWindowImpl::~SdlWindowImpl() {
  // Gone from the screen first: what follows talks to the X server and the sound system.
  SDL_HideWindow(window_.get());
  stop_size_notices();
  keep_libraries_for_leak_check();
  gamepads_.stop();
  // Textures and audio before their renderer and subsystems, the window last of SDL.
  backend_.reset();
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(kVideoSubsystems);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlWindowImpl::take(const SDL_Event& event, std::vector<InputEvent>& out) {
  if (gamepads_.take(event, out)) return;
  // Never the size an event carries: SDL's may be one the window never got.
  const bool size_event =
      event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
  if ((event.type == SDL_WINDOWEVENT || event.type == SDL_SYSWMEVENT) && take_real_size() &&
      !size_event) {
    out.push_back(InputEvent{InputEvent::Kind::Resized, {}});
  }
  // Exposed, resized, restored, shown: the window may have lost the last frame's pixels.
  if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET) {
    backend_->redraw_all();
  }
  if (event.type == SDL_RENDER_DEVICE_RESET) backend_->drop_textures();
  // The loop ends on a quit; the player should not watch the game and SDL wind down.
  if (event.type == SDL_QUIT) SDL_HideWindow(window_.get());
  if (auto input = to_input_event(event, backend_->viewport())) out.push_back(*input);
}

// A pass of the loop starts by taking the input; its present ends it.
void SdlWindowImpl::poll(std::vector<InputEvent>& out) {
  start_gamepads();
  backend_->probe().pass_started();
  if (waited_) take(*std::exchange(waited_, std::nullopt), out);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) take(event, out);
}

// Not before the first frame: finding the pads would only delay it. Once, and before a
// pass or a sleep, so it is no frame's own work and an idle window need not wake for it.
void SdlWindowImpl::start_gamepads() {
  if (!gamepads_.started() && backend_->presented()) gamepads_.start();
}

void SdlWindowImpl::wait_for_event(Micros timeout) {
  start_gamepads();
  if (waited_ || timeout <= 0) return;
  // Rounded up: waking a little early would only spin on a timer that is not yet due.
  const Micros ms = timeout / 1000 + (timeout % 1000 != 0 ? 1 : 0);
  const int wait_ms = ms >= INT_MAX ? -1 : static_cast<int>(ms);
  if (gamepads_.any_open()) {
    waited_ = gamepads_.wait_for_event(wait_ms);
    return;
  }
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, wait_ms) != 0) waited_ = event;
}

void SdlWindowImpl::wake() {
  if (wake_event_ == static_cast<Uint32>(-1)) return;
  SDL_Event event{};
  event.type = wake_event_;
  // SDL_PushEvent is safe from any thread and breaks a wait in progress.
  if (SDL_PushEvent(&event) < 0) {
    platform::warn(platform::formatted("cannot wake the event loop: %s", SDL_GetError()));
  }
}

bool SdlWindowImpl::take_real_size() {
  const PixelSize size = real_window_size(window_.get());
  remember_size(size);
  const Vec2 viewport = to_vec(size);
  if (viewport.x == backend_->viewport().x && viewport.y == backend_->viewport().y) return false;
  backend_->set_viewport(viewport);
  return true;
}

void SdlWindowImpl::remember_size(PixelSize size) {
  const Uint32 flags = SDL_GetWindowFlags(window_.get());
  if ((flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0) return;
  // Without a window manager nothing holds the window to its minimum: a size the next
  // start would refuse is not kept.
  if (is_window_size(size)) normal_size_ = size;
}

WindowState SdlWindowImpl::state() const {
  const Uint32 flags = SDL_GetWindowFlags(window_.get());
  return {normal_size_, (flags & SDL_WINDOW_MAXIMIZED) != 0,
          (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0};
}

Micros SdlWindowImpl::now() const {
  // Split, so that ticks * 10^6 cannot overflow on a nanosecond counter.
  const Uint64 ticks = SDL_GetPerformanceCounter() - start_ticks_;
  const Uint64 seconds = ticks / ticks_per_second_;
  const Uint64 rest = ticks % ticks_per_second_;
  return static_cast<Micros>(seconds * kMicrosPerSecond +
                             rest * kMicrosPerSecond / ticks_per_second_);
}

// Without any display SDL quietly picks a driver that shows nothing; a player would see no
// window at all, so that counts as no display unless SDL_VIDEODRIVER asked for it.
bool fell_back_to_no_display() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");  // the player's, not our own hint
  if (asked != nullptr && *asked != '\0') return false;
  const std::string driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// With no runtime folder to find its socket in, libwayland cannot connect and says so on
// stderr itself, ahead of our own line; SDL's choice of driver then skips Wayland.
void skip_unreachable_wayland() {
  if (SDL_getenv("SDL_VIDEODRIVER") != nullptr || SDL_getenv("WAYLAND_SOCKET") != nullptr) return;
  const char* display = SDL_getenv("WAYLAND_DISPLAY");
  const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
  if ((display != nullptr && display[0] == '/') || (runtime != nullptr && runtime[0] == '/'))
    return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name != "wayland") drivers += (drivers.empty() ? "" : ",") + name;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// SDL's own first choice is GL. Without a GPU that is Mesa's software GL: creating it
// costs about 100 ms and re-creates the window, LLVM alone adds some 54 MiB and Mesa about
// 30 threads, and it is no faster at drawing a few dozen textured rectangles than SDL's
// software renderer. So software is the default, with framebuffer acceleration off, since
// SDL would otherwise probe GL for the software renderer's window surface too.
// MEMORY_RUN_RENDERER=gl restores SDL's choice; SDL_RENDER_DRIVER, when set, wins over both.
void choose_renderer() {
  const char* asked = std::getenv("MEMORY_RUN_RENDERER");
  if (asked != nullptr && std::string_view(asked) == "gl") return;
  if (asked != nullptr && *asked != '\0' && std::string_view(asked) != "software") {
    platform::warn(platform::formatted(
        "MEMORY_RUN_RENDERER=%s unknown (gl or software), using software", asked));
  }
  // At normal priority, so the SDL_* environment variables still override them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

// The game reads keys, never composed text, yet the X input method that SDL opens parses
// the locale's whole compose table first: thousands of lines, some 11 ms of CPU at every
// start. An empty table instead, unless the player chose one. Set before SDL starts any
// thread that could read the environment.
void skip_compose_table() { setenv("XCOMPOSEFILE", "/dev/null", 0); }

// The usable area of every display, and of the one a centred window opens on (the first).
PixelSize fit_to_this_desktop(PixelSize size) {
  std::vector<PixelSize> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(i, &area) == 0) displays.push_back({area.w, area.h});
  }
  return fit_to_displays(size, displays, displays.empty() ? PixelSize{} : displays.front());
}

RendererPtr create_renderer(SDL_Window* window) {
  // Index -1 lets SDL choose, and honours SDL_RENDER_DRIVER / SDL_HINT_RENDER_DRIVER.
  RendererPtr renderer{SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)};
  if (!renderer) {
    platform::warn(platform::formatted("no vsync renderer (%s), trying without", SDL_GetError()));
    renderer.reset(SDL_CreateRenderer(window, -1, 0));
  }
  return renderer;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, const WindowState& start,
                                           const std::filesystem::path& asset_root,
                                           std::string& error) {
  skip_unreachable_wayland();
  choose_renderer();
  skip_compose_table();
  if (SDL_InitSubSystem(kVideoSubsystems) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  if (fell_back_to_no_display()) {
    error = std::string("no display: only SDL's ") + SDL_GetCurrentVideoDriver() +
            " video driver started (set DISPLAY, or SDL_VIDEODRIVER to insist)";
    SDL_QuitSubSystem(kVideoSubsystems);
    return nullptr;
  }
  // A click that focuses the window is also a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const PixelSize size = fit_to_this_desktop(start.size);
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (start.maximised ? SDL_WINDOW_MAXIMIZED : 0) |
                       (start.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  WindowPtr window{SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.width, size.height, flags)};
  if (window) SDL_SetWindowMinimumSize(window.get(), kMinWindowWidth, kMinWindowHeight);
  RendererPtr renderer = window ? create_renderer(window.get()) : nullptr;
  if (!renderer) {
    error = std::string(window ? "no renderer: " : "cannot open a window: ") + SDL_GetError();
    window.reset();
    SDL_QuitSubSystem(kVideoSubsystems);
    return nullptr;
  }
  return std::make_unique<SdlWindowImpl>(std::move(window), std::move(renderer), asset_root, size);
}

}  // namespace platform::sdl
