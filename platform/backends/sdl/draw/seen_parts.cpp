#include "platform/backends/sdl/draw/seen_parts.h"

namespace platform::sdl {
namespace {

// What is left of `area` once `hider` is taken out: up to four rectangles around it.
void take_out(const SDL_Rect& area, const SDL_Rect& hider, std::vector<SDL_Rect>& left) {
  SDL_Rect hidden{0, 0, 0, 0};
  if (!SDL_IntersectRect(&area, &hider, &hidden)) {
    left.push_back(area);
    return;
  }
  const int area_bottom = area.y + area.h;
  const int hidden_bottom = hidden.y + hidden.h;
  const SDL_Rect parts[] = {
      {area.x, area.y, area.w, hidden.y - area.y},
      {area.x, hidden_bottom, area.w, area_bottom - hidden_bottom},
      {area.x, hidden.y, hidden.x - area.x, hidden.h},
      {hidden.x + hidden.w, hidden.y, area.x + area.w - hidden.x - hidden.w, hidden.h},
  };
  for (const SDL_Rect& part : parts) {
    if (part.w > 0 && part.h > 0) left.push_back(part);
  }
}

// More parts than this cost more in passes over a command than the hidden pixels save.
constexpr std::size_t kMaxParts = 24;

}  // namespace

std::vector<SDL_Rect> seen_parts(const SDL_Rect& area, const std::vector<SDL_Rect>& hiders,
                                 std::size_t after) {
  std::vector<SDL_Rect> parts{area};
  std::vector<SDL_Rect> next;
  for (std::size_t j = after; j < hiders.size() && !parts.empty(); ++j) {
    if (hiders[j].w <= 0 || hiders[j].h <= 0) continue;
    next.clear();
    for (const SDL_Rect& part : parts) take_out(part, hiders[j], next);
    if (next.size() > kMaxParts) return parts;
    parts.swap(next);
  }
  return parts;
}

}  // namespace platform::sdl
