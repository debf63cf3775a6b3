// Screenshots without a display: SDL's software renderer draws into a surface in memory,
// through the same draw_frame() as the window. Nothing here touches the video subsystem,
// so it works with no DISPLAY at all.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/backends/sdl/draw/sdl_draw.h"
#include "platform/backends/sdl/pictures/media_libraries.h"
#include "platform/backends/sdl/pictures/png_file.h"
#include "platform/backends/sdl/window/sdl_window.h"
#include "platform/core/diagnostics.h"

namespace platform::sdl {
namespace {

// Kept for the whole process, so repeated screenshots reuse decoded images and fonts.
// Member order is teardown order in reverse: textures go before their renderer, fonts
// before the font library.
class SoftwareContext {
 public:
  explicit SoftwareContext(std::filesystem::path asset_root)
      : asset_root_(asset_root), caches_(std::move(asset_root)) {}
  ~SoftwareContext() { caches_.drop_textures(); }
  SoftwareContext(const SoftwareContext&) = delete;
  SoftwareContext& operator=(const SoftwareContext&) = delete;

  const std::filesystem::path& asset_root() const { return asset_root_; }
  bool render(const DrawList& frame, int width, int height, double scale, const std::string& file);
  void mark_told(const std::vector<std::string>& told) {
    for (const std::string& path : told) caches_.images.mark_told(path);
  }

 private:
  bool fit(int width, int height);

  MediaLibraries libraries_;
  std::filesystem::path asset_root_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  DrawCaches caches_;
};

bool SoftwareContext::fit(int width, int height) {
  if (surface_ && surface_->w == width && surface_->h == height) return true;
  // Textures belong to the old renderer; the failures already told stay told.
  caches_.drop_textures();
  renderer_.reset();
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    platform::warn(platform::formatted("cannot start the software renderer at %dx%d: %s", width,
                                       height, SDL_GetError()));
    surface_.reset();
    return false;
  }
  return true;
}

bool SoftwareContext::render(const DrawList& frame, int width, int height, double scale,
                             const std::string& file) {
  if (!fit(width, height)) return false;
  caches_.target = surface_.get();
  draw_frame(renderer_.get(), caches_, frame, scale);
  SDL_RenderPresent(renderer_.get());  // the software renderer finishes its batch here
  return write_png(surface_.get(), file);
}

}  // namespace

bool write_png_software(const DrawList& frame, Vec2 size, const std::filesystem::path& asset_root,
                        const std::string& file, double scale,
                        const std::vector<std::string>& told) {
  static std::mutex mutex;
  static std::unique_ptr<SoftwareContext> context;
  const std::scoped_lock lock(mutex);
  if (!context || context->asset_root() != asset_root) {
    context.reset();
    context = std::make_unique<SoftwareContext>(asset_root);
  }
  const int width = std::max(1, static_cast<int>(std::lround(size.x * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(size.y * scale)));
  context->mark_told(told);
  return context->render(frame, width, height, scale, file);
}

}  // namespace platform::sdl
