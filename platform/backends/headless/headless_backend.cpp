/*
 * Answers asset loads and screenshots through optional injected functions. A refused load adds its
 * path to a list that a later screenshot hands to the rasterizer, which then need not report it
 * again.
 */
#include "platform/backends/headless/headless_backend.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace platform {

HeadlessBackend::HeadlessBackend(Vec2 viewport, Rasterizer rasterizer, FileCheck asset_check)
    : viewport_(viewport),
      rasterizer_(std::move(rasterizer)),
      asset_check_(std::move(asset_check)) {}

bool HeadlessBackend::preload_image(const std::string& path) { return check_asset(path, "image"); }

bool HeadlessBackend::load_sound(const std::string& path) { return check_asset(path, "sound"); }

bool HeadlessBackend::screenshot(const DrawList& frame, const std::string& file) {
  if (!rasterizer_) return false;
  return rasterizer_(frame, viewport_, file, reported_missing_);
}

bool HeadlessBackend::check_asset(const std::string& path, const char* what) {
  // Without a check, every asset counts as loadable.
  if (!asset_check_) return true;
  const std::string why = asset_check_(path);
  if (why.empty()) return true;
  // Every card loads the same few images again and again: tell each missing one once.
  if (std::find(reported_missing_.begin(), reported_missing_.end(), path) ==
      reported_missing_.end()) {
    // Keyed by path alone: one refused as an image is not told again as a sound.
    reported_missing_.push_back(path);
    std::cerr << "memory-run: cannot load " << what << " " << path << ": " << why << "\n";
  }
  // Refusals are not cached: the check runs at each call, so a path can pass later.
  return false;
}

}  // namespace platform
