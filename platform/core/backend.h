#pragma once
// What the core needs of a backend: the visible rectangle, images, sounds, a place to show
// a frame, and the window's fullscreen switch. The loop that drives time and input belongs
// to each backend's driver.
#include <string>

#include "platform/core/draw_list.h"
#include "platform/core/geometry.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;
  /// The size of the visible rectangle in screen pixels.
  virtual Vec2 viewport() const = 0;
  /// Decodes an image ahead of use; false (and one line on stderr) when it cannot.
  virtual bool preload_image(const std::string& path) = 0;
  /// The screen that drew them is gone: what was decoded for it may be freed now, before
  /// the next screen is built, so a switch never holds two screens' pictures.
  virtual void screen_closed() {}
  virtual bool load_sound(const std::string& path) = 0;
  virtual void play_sound(const std::string& path) = 0;
  /// Every sound from now on, those still sounding too, at `percent` (0 to 100) of its
  /// loudness; at 0 nothing is heard and no sound device is opened for it.
  virtual void set_volume(int percent) { (void)percent; }
  /// Whether the window fills the screen, and the switch of F11.
  virtual bool fullscreen() const { return false; }
  virtual void set_fullscreen(bool on) { (void)on; }
  virtual void present(const DrawList& frame) = 0;
  /// Writes the frame as a PNG; false when the file cannot be written.
  virtual bool screenshot(const DrawList& frame, const std::string& file) = 0;
};

}  // namespace platform
