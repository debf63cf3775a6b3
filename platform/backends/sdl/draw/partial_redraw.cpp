#include "platform/backends/sdl/draw/partial_redraw.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/backends/sdl/draw/changed_runs.h"
#include "platform/backends/sdl/draw/pixel_reach.h"

namespace platform::sdl {
namespace {

// More rectangles than this cost more in passes over the commands than they save.
constexpr std::size_t kMaxRects = 8;

bool is_empty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

long long area(const SDL_Rect& rect) { return static_cast<long long>(rect.w) * rect.h; }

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

// Two rectangles are drawn as one when they meet, or when one covering both costs little
// more than the two apart.
bool worth_joining(const SDL_Rect& a, const SDL_Rect& b) {
  const SDL_Rect both = united(a, b);
  return SDL_HasIntersection(&a, &b) || area(both) <= (area(a) + area(b)) * 5 / 4;
}

void add(std::vector<SDL_Rect>& rects, SDL_Rect rect) {
  if (is_empty(rect)) return;
  for (std::size_t i = 0; i < rects.size();) {
    if (!worth_joining(rects[i], rect)) {
      ++i;
      continue;
    }
    rect = united(rect, rects[i]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;  // the larger rectangle may now meet one already passed
  }
  rects.push_back(rect);
}

// Joins the two rectangles that one covering both costs the least extra to draw.
void join_cheapest(std::vector<SDL_Rect>& rects) {
  std::size_t best_a = 0;
  std::size_t best_b = 1;
  long long best_extra = -1;
  for (std::size_t a = 0; a < rects.size(); ++a) {
    for (std::size_t b = a + 1; b < rects.size(); ++b) {
      const long long extra = area(united(rects[a], rects[b])) - area(rects[a]) - area(rects[b]);
      if (best_extra >= 0 && extra >= best_extra) continue;
      best_extra = extra;
      best_a = a;
      best_b = b;
    }
  }
  const SDL_Rect both = united(rects[best_a], rects[best_b]);
  rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best_b));
  rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best_a));
  add(rects, both);
}

// Grows `area` until every stretched picture it touches lies wholly inside it: a stretched
// copy cut by the clip would be sampled a little off, leaving a seam at the clip's edge.
SDL_Rect whole_stretched(SDL_Rect area, const std::vector<Footprint>& footprints) {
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

// A plain bar that only grows or shrinks from its left edge changes only at its right
// end: the span between the two ends, and the rounding of the shorter end. Empty when the
// two rectangles are not one bar at two lengths.
SDL_Rect moved_end(const DrawCommand& before, const DrawCommand& after, const Footprint& old_at,
                   const Footprint& new_at, double scale) {
  const auto* old_rect = std::get_if<DrawRect>(&before);
  const auto* new_rect = std::get_if<DrawRect>(&after);
  if (old_rect == nullptr || new_rect == nullptr || old_rect->color != new_rect->color ||
      old_rect->corner_radius != new_rect->corner_radius || old_rect->stroke > 0 ||
      new_rect->stroke > 0) {
    return {};
  }
  const SDL_Rect& a = old_at.rect;
  const SDL_Rect& b = new_at.rect;
  if (is_empty(a) || is_empty(b) || a.x != b.x || a.y != b.y || a.h != b.h) return {};
  const int radius = static_cast<int>(std::ceil(within_reach(old_rect->corner_radius * scale)));
  // A bar shorter than its two roundings is rounded less: all of it may change.
  if (std::min(a.w, b.w) < 2 * radius + 2) return {};
  const int shorter = std::min(a.x + a.w, b.x + b.w);
  const int longer = std::max(a.x + a.w, b.x + b.w);
  const int from = std::max(a.x, shorter - radius - 1);
  return {from, a.y, longer - from, a.h};
}

}  // namespace

std::vector<SDL_Rect> PartialRedraw::changed(const DrawList& frame,
                                             const std::vector<Footprint>& footprints) const {
  std::vector<SDL_Rect> rects;
  const std::vector<DrawCommand>& before = last_.commands;
  const std::vector<DrawCommand>& after = frame.commands;
  // Within a run, each old command is taken as the new one in its place, so a bar that
  // shrinks redraws only its end.
  for (const ChangedRun& run : changed_runs(before, after)) {
    for (std::size_t i = run.old_from, j = run.new_from; i < run.old_to || j < run.new_to;
         ++i, ++j) {
      if (i < run.old_to && j < run.new_to) {
        const SDL_Rect end =
            moved_end(before[i], after[j], last_footprints_[i], footprints[j], last_scale_);
        if (!is_empty(end)) {
          add(rects, end);
          continue;
        }
      }
      if (j < run.new_to) add(rects, footprints[j].rect);
      if (i < run.old_to) add(rects, last_footprints_[i].rect);
    }
  }
  return rects;
}

std::vector<SDL_Rect> PartialRedraw::draw(SDL_Renderer* renderer, DrawCaches& caches,
                                          const DrawList& frame, double scale) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const SDL_Rect output{0, 0, width, height};
  FramePlan plan = plan_frame(renderer, caches, frame, scale);
  const std::vector<Footprint>& footprints = plan.reach;
  const bool whole = !known_ || frame.clear != last_.clear || scale != last_scale_ ||
                     width != last_width_ || height != last_height_;
  std::vector<SDL_Rect> rects;
  if (whole) {
    rects.push_back(output);
  } else {
    std::vector<SDL_Rect> wanted = changed(frame, footprints);
    while (wanted.size() > kMaxRects) join_cheapest(wanted);
    for (const SDL_Rect& each : wanted) add(rects, whole_stretched(each, footprints));
    std::vector<SDL_Rect> clipped;
    for (const SDL_Rect& each : rects) {
      SDL_Rect part{0, 0, 0, 0};
      if (SDL_IntersectRect(&each, &output, &part)) clipped.push_back(part);
    }
    rects = std::move(clipped);
  }
  for (const SDL_Rect& each : rects) draw_plan(renderer, caches, plan, whole ? nullptr : &each);
  if (!rects.empty()) ++rasterized_;
  known_ = true;
  last_ = frame;
  last_footprints_ = std::move(plan.reach);
  last_scale_ = scale;
  last_width_ = width;
  last_height_ = height;
  return rects;
}

}  // namespace platform::sdl
