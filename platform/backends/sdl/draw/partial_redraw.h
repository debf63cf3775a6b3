#pragma once
// Redrawing only what changed. The software renderer's window surface keeps its pixels
// between presents, so a frame that differs from the last in a few commands needs only
// the pixels those commands cover, old and new, redrawn; a frame equal to the last needs
// nothing at all. Changes far apart are redrawn as separate rectangles, and a bar that
// only grows or shrinks redraws its moving end, so a countdown tick costs the label and a
// sliver of the bar, at any window size.
#include <vector>

#include "platform/backends/sdl/draw/sdl_draw.h"

namespace platform::sdl {

class PartialRedraw {
 public:
  /// Draws `frame` where it differs from the last frame drawn (all of it after forget());
  /// returns the rectangles redrawn, disjoint, none when nothing was. Does not present.
  std::vector<SDL_Rect> draw(SDL_Renderer* renderer, DrawCaches& caches, const DrawList& frame,
                             double scale = 1);
  /// The target no longer shows the last frame (resized, exposed, drawn over by others).
  void forget() { known_ = false; }
  /// How many draws rasterized anything, whole or in part.
  int rasterized() const { return rasterized_; }

 private:
  /// What the commands that differ from the last frame cover.
  std::vector<SDL_Rect> changed(const DrawList& frame,
                                const std::vector<Footprint>& footprints) const;

  bool known_ = false;
  DrawList last_;
  std::vector<Footprint> last_footprints_;
  double last_scale_ = 0;
  int last_width_ = 0;
  int last_height_ = 0;
  int rasterized_ = 0;
};

}  // namespace platform::sdl
