#pragma once
// A screen: the root of one element tree, made by its factory from a resource path.
// The manager calls start() once the screen is current and frame() every frame while
// the screen pause does not hold it.
#include <string>

#include "platform/core/element.h"
#include "platform/core/key.h"

namespace platform {

class Camera;

class Screen : public Element {
 public:
  Screen(std::string resource_path, Platform& platform);

  const std::string& resource_path() const { return resource_path_; }

  /// Runs once, after every element of the screen exists and the screen is current.
  virtual void start() {}
  /// The per-frame step.
  virtual void frame(Micros dt) { (void)dt; }
  /// A key press, offered before the focus takes it and also while the screen pause holds
  /// (Escape must reach a paused screen); true when the screen took it.
  virtual bool on_key(KeyPress press) {
    (void)press;
    return false;
  }
  /// The window lost the keyboard focus or was minimised, or the gamepad in use was
  /// unplugged: the player has turned away.
  virtual void on_focus_lost() {}
  /// The visible rectangle has changed size since the screen was made or last told.
  virtual void on_viewport_changed(Vec2 viewport) { (void)viewport; }
  /// The player changed an option (Platform::preferences(), the motion, fullscreen): what
  /// depends on one shows it now, a text in a new language too.
  virtual void on_preferences_changed() {}
  /// Adds the screen's own members to a state line ("level", "menu", ...).
  virtual void describe_screen(Json& out) const { (void)out; }

  /// The camera whose offset moves the world, if the screen has one.
  Camera* camera() { return camera_; }
  const Camera* camera() const { return camera_; }
  void set_camera(Camera* camera) { camera_ = camera; }
  Vec2 view_offset() const override;
  std::string_view kind() const override { return "screen"; }

 private:
  std::string resource_path_;
  Camera* camera_ = nullptr;
};

}  // namespace platform
