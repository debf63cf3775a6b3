/*
 * Redraws just the part of the window where a frame differs from the one before. draw() measures
 * each command's footprint, compares the commands with those remembered, widens the differing area
 * around stretched pictures and clips it to the output. It then remembers the frame, footprints,
 * scale and size as the basis for the next call.
 */
#include "platform/backends/sdl/partial_redraw.h"

#include <algorithm>
#include <utility>

namespace platform::sdl {
namespace {

bool is_empty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

SDL_Rect united(const SDL_Rect& a, const SDL_Rect& b) {
  if (is_empty(a)) return b;
  if (is_empty(b)) return a;
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Grows `area` until every stretched picture it touches lies wholly inside it: a stretched
// copy cut by the clip would be sampled a little off, leaving a seam at the clip's edge.
SDL_Rect whole_stretched(SDL_Rect area, const std::vector<Footprint>& footprints) {
  // Repeated because growing may reach a picture already passed over. An area spanning 0..10 that
  // touches one at 5..20 becomes 0..20, which then touches another at 18..30. It ends, as the area
  // only grows and each picture is taken in once.
  bool grew = true;
  while (grew) {
    grew = false;
    for (const Footprint& each : footprints) {
      if (!each.stretched || is_empty(each.rect) || inside(each.rect, area)) continue;
      if (!SDL_HasIntersection(&each.rect, &area)) continue;
      area = united(area, each.rect);
      grew = true;
    }
  }
  return area;
}

}  // namespace

SDL_Rect PartialRedraw::changed(const DrawList& frame,
                                const std::vector<Footprint>& footprints) const {
  SDL_Rect area{0, 0, 0, 0};
  const std::size_t count = std::max(frame.commands.size(), last_.commands.size());
  for (std::size_t i = 0; i < count; ++i) {
    const bool in_new = i < frame.commands.size();
    const bool in_old = i < last_.commands.size();
    // Commands are compared by position, so one inserted early makes the later ones count as
    // changed where they differ from their new neighbours.
    if (in_new && in_old && frame.commands[i] == last_.commands[i]) continue;
    if (in_new) area = united(area, footprints[i].rect);
    // The old place counts too, or a moved item would leave its former image behind: 20 wide,
    // moved from x 10 to 50, it dirties 10..70.
    if (in_old) area = united(area, last_footprints_[i].rect);
  }
  return area;
}

SDL_Rect PartialRedraw::draw(SDL_Renderer* renderer, DrawCaches& caches, const DrawList& frame,
                             double scale) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const SDL_Rect output{0, 0, width, height};
  std::vector<Footprint> footprints;
  footprints.reserve(frame.commands.size());
  for (const DrawCommand& command : frame.commands) {
    footprints.push_back(footprint(renderer, caches, command, scale));
  }
  // Any of these makes the remembered pixels or footprints useless for comparison, so the full
  // output is drawn without a clip.
  const bool whole = !known_ || frame.clear != last_.clear || scale != last_scale_ ||
                     width != last_width_ || height != last_height_;
  SDL_Rect area = output;
  if (!whole) {
    SDL_Rect clipped{0, 0, 0, 0};
    const SDL_Rect wanted = whole_stretched(changed(frame, footprints), footprints);
    if (!SDL_IntersectRect(&wanted, &output, &clipped)) clipped = {0, 0, 0, 0};
    area = clipped;
  }
  if (!is_empty(area)) {
    draw_frame(renderer, caches, frame, scale, whole ? nullptr : &area);
    ++rasterized_;
  }
  // Remembered even when nothing was drawn, so that last_ and last_footprints_ stay matched index
  // by index.
  known_ = true;
  last_ = frame;
  last_footprints_ = std::move(footprints);
  last_scale_ = scale;
  last_width_ = width;
  last_height_ = height;
  return area;
}

}  // namespace platform::sdl
