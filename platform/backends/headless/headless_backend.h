#pragma once
// No window and no audio device: a fixed visible rectangle, sounds counted instead of
// heard, frames kept only for screenshots, which a software rasterizer draws on demand.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/backend.h"

namespace platform {

class HeadlessBackend : public Backend {
 public:
  /// Draws `frame` into the PNG `file`; the assets in `told` were refused and told already,
  /// and are drawn as missing without a word.
  using Rasterizer = std::function<bool(const DrawList& frame, Vec2 size, const std::string& file,
                                        const std::vector<std::string>& told)>;
  /// Why the asset at `path` cannot be loaded; empty when it can.
  using FileCheck = std::function<std::string(const std::string& path)>;

  explicit HeadlessBackend(Vec2 viewport = {1280, 720}, Rasterizer rasterizer = {},
                           FileCheck asset_check = {});

  Vec2 viewport() const override { return viewport_; }
  void set_viewport(Vec2 viewport) { viewport_ = viewport; }
  bool preload_image(const std::string& path) override;
  bool load_sound(const std::string& path) override;
  void play_sound(const std::string& path) override {
    ++played_count_;
    last_played_ = path;
    last_played_volume_ = volume_;
  }
  void set_volume(int percent) override { volume_ = percent; }
  // No display to fill: the switch is only remembered.
  bool fullscreen() const override { return fullscreen_; }
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  void present(const DrawList& frame) override { (void)frame; }
  bool screenshot(const DrawList& frame, const std::string& file) override;

  /// Sounds played so far, and the latest; the state line's own record is the event log.
  std::uint64_t played_count() const { return played_count_; }
  const std::string& last_played() const { return last_played_; }
  /// The volume the latest sound played at, in percent.
  int last_played_volume() const { return last_played_volume_; }

 private:
  bool check_asset(const std::string& path, const char* what);

  Vec2 viewport_;
  Rasterizer rasterizer_;
  FileCheck asset_check_;
  std::uint64_t played_count_ = 0;
  std::string last_played_;
  int volume_ = 100;
  int last_played_volume_ = 100;
  bool fullscreen_ = false;
  std::vector<std::string> reported_missing_;
};

}  // namespace platform
