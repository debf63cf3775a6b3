#include "platform/backends/sdl/draw/sdl_draw.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <vector>

#include "platform/backends/sdl/draw/pixel_reach.h"
#include "platform/backends/sdl/draw/seen_parts.h"
#include "platform/backends/sdl/draw/surface_blend.h"
#include "platform/backends/sdl/draw/surface_stretch.h"

namespace platform::sdl {
namespace {

// The whole pixels a picture drawn over `rect` reaches.
DrawnSize drawn_size(const Rect& rect) {
  return {static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
}

// What a missing image shows in its place: loud enough to be noticed in any screenshot.
constexpr SDL_Color kPlaceholderFill{255, 0, 255, 255};
constexpr SDL_Color kPlaceholderMark{20, 20, 20, 255};

std::uint8_t scaled_alpha(std::uint8_t alpha, double factor) {
  return static_cast<std::uint8_t>(std::lround(alpha * std::clamp(factor, 0.0, 1.0)));
}

// Whole pixels, edges rounded independently, so neighbouring rects neither gap nor overlap.
SDL_Rect pixel_rect(const Rect& rect) {
  const int left = static_cast<int>(std::lround(rect.x));
  const int top = static_cast<int>(std::lround(rect.y));
  const int right = static_cast<int>(std::lround(rect.x + rect.w));
  const int bottom = static_cast<int>(std::lround(rect.y + rect.h));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// How far in from its side a rounded box's row starts; rows are counted from the top.
int row_inset(int row, int height, int radius) {
  const int from_edge = std::min(row, height - 1 - row);
  if (from_edge >= radius) return 0;
  const double dy = radius - from_edge - 0.5;
  return static_cast<int>(std::lround(radius - std::sqrt(radius * radius - dy * dy)));
}

// A rounded rect as disjoint rows, so a translucent colour blends exactly once per pixel.
std::vector<SDL_Rect> rounded_rows(const SDL_Rect& box, int radius) {
  std::vector<SDL_Rect> rows;
  rows.reserve(2 * static_cast<std::size_t>(radius) + 1);
  for (int row = 0; row < radius; ++row) {
    const int inset = row_inset(row, box.h, radius);
    const int width = box.w - 2 * inset;
    rows.push_back({box.x + inset, box.y + row, width, 1});
    rows.push_back({box.x + inset, box.y + box.h - 1 - row, width, 1});
  }
  rows.push_back({box.x, box.y + radius, box.w, box.h - 2 * radius});
  return rows;
}

// The band `stroke` pixels wide just inside a rounded box's edge, its inner edge rounded
// about the same centres, as disjoint rects: rows that agree are joined into one.
std::vector<SDL_Rect> ring_rows(const SDL_Rect& box, int radius, int stroke) {
  const SDL_Rect hole{box.x + stroke, box.y + stroke, box.w - 2 * stroke, box.h - 2 * stroke};
  if (hole.w <= 0 || hole.h <= 0) return rounded_rows(box, radius);
  const int hole_radius = std::min(std::max(0, radius - stroke), std::min(hole.w, hole.h) / 2);
  std::vector<SDL_Rect> rects;
  std::vector<SDL_Rect> run;  // the spans of the rows joined so far
  const auto flush = [&] {
    rects.insert(rects.end(), run.begin(), run.end());
    run.clear();
  };
  for (int row = 0; row < box.h; ++row) {
    const int y = box.y + row;
    const int outer = row_inset(row, box.h, radius);
    std::vector<SDL_Rect> spans;
    if (y < hole.y || y >= hole.y + hole.h) {
      spans.push_back({box.x + outer, y, box.w - 2 * outer, 1});
    } else {
      const int inner = row_inset(y - hole.y, hole.h, hole_radius);
      const int left_end = hole.x + inner;
      const int right_start = hole.x + hole.w - inner;
      spans.push_back({box.x + outer, y, left_end - box.x - outer, 1});
      spans.push_back({right_start, y, box.x + box.w - outer - right_start, 1});
    }
    std::erase_if(spans, [](const SDL_Rect& span) { return span.w <= 0; });
    const bool same = spans.size() == run.size() &&
                      std::equal(spans.begin(), spans.end(), run.begin(),
                                 [](const SDL_Rect& a, const SDL_Rect& b) {
                                   return a.x == b.x && a.w == b.w && b.y + b.h == a.y;
                                 });
    if (same) {
      for (SDL_Rect& joined : run) ++joined.h;
      continue;
    }
    flush();
    run = std::move(spans);
  }
  flush();
  return rects;
}

// Straight into the software renderer's surface, once SDL has drawn all it was given.
bool blend_directly(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect* rows, int count,
                    SDL_Color color) {
  if (target == nullptr) return false;
  SDL_Rect clip{0, 0, target->w, target->h};
  if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &clip);
  SDL_RenderFlush(renderer);
  return blend_rows(target, rows, count, color, clip);
}

void fill_rect(SDL_Renderer* renderer, SDL_Surface* target, const Rect& rect, SDL_Color color,
               double corner_radius, double stroke = 0) {
  const SDL_Rect box = pixel_rect(rect);
  if (box.w == 0 || box.h == 0 || color.a == 0) return;
  const int radius =
      std::min(static_cast<int>(std::lround(corner_radius)), std::min(box.w, box.h) / 2);
  const int band = static_cast<int>(std::lround(stroke));
  const std::vector<SDL_Rect> rows = band > 0     ? ring_rows(box, radius, band)
                                     : radius > 0 ? rounded_rows(box, radius)
                                                  : std::vector{box};
  const int count = static_cast<int>(rows.size());
  if (color.a < 255 && blend_directly(renderer, target, rows.data(), count, color)) return;
  // An opaque fill is a plain fill: the software renderer's blending loop would cost as
  // much at full alpha as at any other, to give the same pixels.
  SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRects(renderer, rows.data(), count);
}

void draw_placeholder(SDL_Renderer* renderer, SDL_Surface* target, const Rect& rect, double alpha) {
  SDL_Color fill = kPlaceholderFill;
  fill.a = scaled_alpha(fill.a, alpha);
  fill_rect(renderer, target, rect, fill, 0);
  const SDL_Color mark = kPlaceholderMark;
  SDL_SetRenderDrawColor(renderer, mark.r, mark.g, mark.b, scaled_alpha(mark.a, alpha));
  const SDL_Rect box = pixel_rect(rect);
  if (box.w < 2 || box.h < 2) return;
  const int right = box.x + box.w - 1;
  const int bottom = box.y + box.h - 1;
  SDL_RenderDrawLine(renderer, box.x, box.y, right, bottom);
  SDL_RenderDrawLine(renderer, right, box.y, box.x, bottom);
}

void draw(SDL_Renderer* renderer, DrawCaches& caches, const DrawRect& command) {
  const Color& c = command.color;
  fill_rect(renderer, caches.target, command.rect, {c.r, c.g, c.b, c.a}, command.corner_radius,
            command.stroke);
}

bool is_whole(double value) { return value == std::floor(value); }

// The picture a command draws: packed only where it is copied into a software target at
// its own whole size.
const Picture* picture_of(SDL_Renderer* renderer, DrawCaches& caches, const DrawImage& command) {
  const Rect& r = command.rect;
  const bool packable = caches.target != nullptr && is_whole(r.w) && is_whole(r.h);
  return caches.images.get(renderer, command.path, command.tint, drawn_size(r),
                           command.corner_share, packable);
}

// A picture without alpha (a JPEG backdrop or face) shown whole covers what lies beneath.
bool paints_opaquely(const Picture* picture, double alpha) {
  return picture != nullptr && alpha >= 1 && picture->opaque;
}

// A picture drawn larger than it is held, in both directions, one with alpha drawn larger in
// either (a card as it turns, lifted and narrowed), or one at any other size while it fades
// (a card going), into the software target: our own sampling, which a clip does not change.
// SDL's stretch of a translucent copy makes and frees a picture of the drawn size at every
// draw. Anything else goes through SDL, as it always has.
bool stretched_by_us(const DrawCaches& caches, const Picture* picture, const Rect& rect,
                     double alpha) {
  if (caches.target == nullptr || picture == nullptr || !picture->texture) return false;
  const int width = picture->width;
  const int height = picture->height;
  const bool resized = static_cast<int>(rect.w) != width || static_cast<int>(rect.h) != height;
  const bool grown = rect.w > width || rect.h > height;
  return (rect.w > width && rect.h > height) || (!picture->opaque && grown) ||
         (alpha < 1 && resized);
}

// The renderer's clip in the target's pixels, once what SDL was given is drawn: what goes
// straight into the target comes after it and keeps to the same clip.
SDL_Rect flushed_clip(SDL_Renderer* renderer, const SDL_Surface* target) {
  SDL_Rect clip{0, 0, target->w, target->h};
  if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &clip);
  SDL_RenderFlush(renderer);
  return clip;
}

bool stretch_directly(SDL_Renderer* renderer, DrawCaches& caches, const Picture& picture,
                      const DrawImage& command) {
  PixelSource source{nullptr, 0, picture.width, picture.height, picture.opaque};
  void* pixels = nullptr;
  if (SDL_LockTexture(picture.texture.get(), nullptr, &pixels, &source.pitch) != 0) return false;
  source.pixels = pixels;
  const SDL_Rect clip = flushed_clip(renderer, caches.target);
  const Rect& r = command.rect;
  const SDL_FRect place{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                        static_cast<float>(r.h)};
  const bool drawn =
      stretch_into(source, caches.target, place, clip, scaled_alpha(255, command.alpha));
  SDL_UnlockTexture(picture.texture.get());
  return drawn;
}

// Where SDL's software renderer would copy a texture of the same size: at the rect's corner
// cut to whole pixels.
void copy_packed(SDL_Renderer* renderer, DrawCaches& caches, const Picture& picture,
                 const DrawImage& command) {
  SDL_Surface* target = caches.target;
  const SDL_Rect clip = flushed_clip(renderer, target);
  SDL_Rect kept{0, 0, 0, 0};
  SDL_GetClipRect(target, &kept);
  SDL_SetClipRect(target, &clip);
  SDL_Rect place{static_cast<int>(command.rect.x), static_cast<int>(command.rect.y), picture.width,
                 picture.height};
  const Uint8 alpha = scaled_alpha(255, command.alpha);
  SDL_SetSurfaceAlphaMod(picture.packed.get(), alpha);
  SDL_SetSurfaceBlendMode(picture.packed.get(),
                          alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(picture.packed.get(), nullptr, target, &place);
  SDL_SetClipRect(target, &kept);
}

// A picture opaque between rounded corners (a card's back or face), drawn whole at its own
// size, blends only its corner rows; the band between them is a plain copy, as an opaque
// picture's is. The parts meet exactly: each starts a whole number of rows down.
bool copy_in_bands(SDL_Renderer* renderer, const Picture& picture, const DrawImage& command) {
  const Rect& r = command.rect;
  const int width = picture.width;
  const int height = picture.height;
  if (command.alpha < 1 || !is_whole(r.y) || r.w != width || r.h != height) return false;
  SDL_Texture* texture = picture.texture.get();
  const OpaqueRows rows = picture.opaque_rows;
  if (rows.to <= rows.from) return false;
  SDL_SetTextureAlphaMod(texture, 255);
  const auto part = [&](int from, int to, SDL_BlendMode mode) {
    if (to <= from) return;
    const SDL_Rect source{0, from, width, to - from};
    const SDL_FRect target{static_cast<float>(r.x), static_cast<float>(r.y + from),
                           static_cast<float>(width), static_cast<float>(to - from)};
    SDL_SetTextureBlendMode(texture, mode);
    SDL_RenderCopyF(renderer, texture, &source, &target);
  };
  part(0, rows.from, SDL_BLENDMODE_BLEND);
  part(rows.from, rows.to, SDL_BLENDMODE_NONE);
  part(rows.to, height, SDL_BLENDMODE_BLEND);
  return true;
}

void draw(SDL_Renderer* renderer, DrawCaches& caches, const DrawImage& command) {
  if (command.alpha <= 0) return;
  const Picture* picture = picture_of(renderer, caches, command);
  if (picture == nullptr) {
    draw_placeholder(renderer, caches.target, command.rect, command.alpha);
    return;
  }
  if (picture->packed) {
    copy_packed(renderer, caches, *picture, command);
    return;
  }
  if (stretched_by_us(caches, picture, command.rect, command.alpha) &&
      stretch_directly(renderer, caches, *picture, command)) {
    return;
  }
  if (!paints_opaquely(picture, command.alpha) && copy_in_bands(renderer, *picture, command)) {
    return;
  }
  SDL_Texture* texture = picture->texture.get();
  const SDL_FRect target{static_cast<float>(command.rect.x), static_cast<float>(command.rect.y),
                         static_cast<float>(command.rect.w), static_cast<float>(command.rect.h)};
  SDL_SetTextureAlphaMod(texture, scaled_alpha(255, command.alpha));
  // An opaque picture is a plain copy: blending it would cost the software renderer a read
  // of every pixel beneath for nothing.
  SDL_SetTextureBlendMode(
      texture, paints_opaquely(picture, command.alpha) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer, texture, nullptr, &target);
}

// Whole pixels: glyphs sampled between pixels turn soft.
SDL_Rect text_target(const DrawText& command, const TextTexture& text) {
  const Rect place =
      text_place(command.box, command.align, text.right_to_left, text.width, text.height);
  return {static_cast<int>(std::lround(place.x)), static_cast<int>(std::lround(place.y)),
          text.width, text.height};
}

// The plate under a text: its drawn rect with the margin all round. Its corners are round
// only as far as keeps the text's corners on it: three margins at most.
Rect backing_rect(const DrawText& command, const SDL_Rect& target) {
  const double margin = command.backing_margin;
  return {target.x - margin, target.y - margin, target.w + 2 * margin, target.h + 2 * margin};
}

void draw(SDL_Renderer* renderer, DrawCaches& caches, const DrawText& command) {
  if (command.color.a == 0 && command.backing.a == 0) return;
  const TextTexture text = caches.texts.get(renderer, command);
  if (text.texture == nullptr) return;
  const SDL_Rect target = text_target(command, text);
  if (command.backing.a > 0) {
    const Rect plate = backing_rect(command, target);
    const Color& c = command.backing;
    fill_rect(renderer, caches.target, plate, {c.r, c.g, c.b, c.a},
              std::min(plate.h / 2, 3 * command.backing_margin));
  }
  if (command.color.a == 0) return;
  SDL_SetTextureAlphaMod(text.texture, command.color.a);
  SDL_RenderCopy(renderer, text.texture, nullptr, &target);
}

Rect scaled(const Rect& rect, double scale) {
  return {rect.x * scale, rect.y * scale, rect.w * scale, rect.h * scale};
}

bool edges_in_reach(const Rect& rect) {
  return in_reach(rect.x) && in_reach(rect.y) && in_reach(rect.x + rect.w) &&
         in_reach(rect.y + rect.h);
}

// Its edges within reach; none at all when one of them is a NaN.
Rect with_edges_in_reach(const Rect& rect) {
  if (edges_in_reach(rect)) return rect;
  const double edges[] = {rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
  if (std::any_of(std::begin(edges), std::end(edges), [](double e) { return std::isnan(e); }))
    return {};
  const double left = within_reach(edges[0]);
  const double top = within_reach(edges[1]);
  return {left, top, within_reach(edges[2]) - left, within_reach(edges[3]) - top};
}

// Whether every number of `command` the drawing casts to int is within reach as it is.
bool numbers_in_reach(const DrawCommand& command) {
  return std::visit(
      [](const auto& each) {
        using Kind = std::decay_t<decltype(each)>;
        if constexpr (std::is_same_v<Kind, DrawText>) {
          return edges_in_reach(each.box);
        } else if constexpr (std::is_same_v<Kind, DrawRect>) {
          return edges_in_reach(each.rect) && in_reach(each.corner_radius);
        } else {
          return edges_in_reach(each.rect);
        }
      },
      command);
}

// The frame as the drawable's pixels see it: on a HiDPI display these outnumber the
// window's, and a text is rendered at its size in those pixels, so it stays sharp. Its
// edges are then within reach, so that every cast of them to whole pixels is sound.
DrawCommand at_scale(const DrawCommand& command, double scale) {
  return std::visit(
      [scale](auto each) -> DrawCommand {
        using Kind = std::decay_t<decltype(each)>;
        if constexpr (std::is_same_v<Kind, DrawText>) {
          each.box = with_edges_in_reach(scaled(each.box, scale));
          each.size_px = std::max(1, static_cast<int>(std::lround(each.size_px * scale)));
          each.backing_margin *= scale;
        } else {
          each.rect = with_edges_in_reach(scaled(each.rect, scale));
          if constexpr (std::is_same_v<Kind, DrawRect>) {
            each.corner_radius = within_reach(each.corner_radius * scale);
            each.stroke = within_reach(each.stroke * scale);
          }
        }
        return each;
      },
      command);
}

// Drawn as given: at the window's own scale and within reach, as nearly every command is.
bool as_given(const DrawCommand& command, double scale) {
  return scale == 1 && numbers_in_reach(command);
}

Footprint footprint_of(SDL_Renderer*, DrawCaches&, const DrawRect& command) {
  return {command.color.a == 0 ? SDL_Rect{} : pixel_rect(command.rect)};
}

// The software renderer truncates a float target to whole pixels; a pixel of margin on
// every side covers that and linear sampling at the edges.
Footprint footprint_of(SDL_Renderer* renderer, DrawCaches& caches, const DrawImage& command) {
  if (command.alpha <= 0) return {};
  const Rect& r = command.rect;
  const int left = static_cast<int>(std::floor(r.x)) - 1;
  const int top = static_cast<int>(std::floor(r.y)) - 1;
  const int right = static_cast<int>(std::ceil(r.x + r.w)) + 1;
  const int bottom = static_cast<int>(std::ceil(r.y + r.h)) + 1;
  Footprint result{{left, top, std::max(0, right - left), std::max(0, bottom - top)}};
  const Picture* picture = picture_of(renderer, caches, command);
  // Without one, the placeholder: rects and lines, clipped exactly.
  if (picture == nullptr || picture->packed) return result;
  result.stretched =
      (picture->width != static_cast<int>(r.w) || picture->height != static_cast<int>(r.h)) &&
      !stretched_by_us(caches, picture, r, command.alpha);
  return result;
}

Footprint footprint_of(SDL_Renderer* renderer, DrawCaches& caches, const DrawText& command) {
  if (command.color.a == 0 && command.backing.a == 0) return {};
  const TextTexture text = caches.texts.get(renderer, command);
  if (text.texture == nullptr) return {};
  const SDL_Rect target = text_target(command, text);
  return {command.backing.a > 0 ? pixel_rect(backing_rect(command, target)) : target};
}

// The pixels a command surely paints opaquely, whatever lies beneath it: what it hides of
// the commands before it. Empty where that is not known for sure.
SDL_Rect opaque_part(SDL_Renderer*, DrawCaches&, const DrawRect& command) {
  const SDL_Rect box = pixel_rect(command.rect);
  // A band leaves its middle to what lies beneath.
  if (command.color.a < 255 || command.stroke > 0 || box.w == 0 || box.h == 0) return {0, 0, 0, 0};
  // As fill_rect rounds it: the rows between the corners are whole.
  const int radius =
      std::min(static_cast<int>(std::lround(command.corner_radius)), std::min(box.w, box.h) / 2);
  return {box.x, box.y + radius, box.w, box.h - 2 * radius};
}

SDL_Rect opaque_part(SDL_Renderer* renderer, DrawCaches& caches, const DrawImage& command) {
  const Rect& r = command.rect;
  const Picture* picture = command.alpha >= 1 ? picture_of(renderer, caches, command) : nullptr;
  if (picture == nullptr) return {0, 0, 0, 0};
  const int width = picture->width;
  const int height = picture->height;
  // An opaque picture with whole-pixel edges covers exactly its rect, at any size: the
  // software renderer cuts fractional edges off, so only whole ones are sure.
  if (paints_opaquely(picture, command.alpha) && is_whole(r.x) && is_whole(r.y) && is_whole(r.w) &&
      is_whole(r.h)) {
    return pixel_rect(r);
  }
  const OpaqueRows rows = picture->opaque_rows;
  if (rows.to <= rows.from) return {0, 0, 0, 0};
  if (stretched_by_us(caches, picture, r, command.alpha)) {
    // A target row is opaque when both source rows it mixes are; a row of margin on each
    // side covers the rounding of where its samples fall.
    const SDL_Rect covered = covered_pixels({static_cast<float>(r.x), static_cast<float>(r.y),
                                             static_cast<float>(r.w), static_cast<float>(r.h)});
    const double scale = r.h / height;
    const int top = rows.from == 0
                        ? covered.y
                        : static_cast<int>(std::ceil(r.y + (rows.from + 0.5) * scale)) + 1;
    const int bottom = rows.to == height
                           ? covered.y + covered.h
                           : static_cast<int>(std::floor(r.y + (rows.to - 0.5) * scale)) - 1;
    return {covered.x, top, covered.w, std::max(0, bottom - top)};
  }
  if (width != static_cast<int>(r.w) || height != static_cast<int>(r.h)) return {0, 0, 0, 0};
  // A copy at its own size lands on whole pixels near its place; a pixel in from each
  // side is painted wherever it lands.
  const int left = static_cast<int>(std::ceil(r.x)) + 1;
  const int right = static_cast<int>(std::floor(r.x + r.w)) - 1;
  const int top = static_cast<int>(std::ceil(r.y)) + rows.from + 1;
  const int bottom = static_cast<int>(std::floor(r.y)) + rows.to - 1;
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

SDL_Rect opaque_part(SDL_Renderer*, DrawCaches&, const DrawText&) { return {0, 0, 0, 0}; }

// The last command that paints every pixel of `target` opaquely: the clear and all that
// came before it would be painted over unseen. A full-window backdrop makes a whole redraw
// skip its clear, which on a fresh window surface is also the first touch of every page.
std::size_t last_cover(const std::vector<SDL_Rect>& hiders, const SDL_Rect& target) {
  for (std::size_t i = hiders.size(); i-- > 0;) {
    SDL_Rect hidden{0, 0, 0, 0};
    if (SDL_IntersectRect(&hiders[i], &target, &hidden) && SDL_RectEquals(&hidden, &target))
      return i;
  }
  return hiders.size();
}

}  // namespace

FramePlan plan_frame(SDL_Renderer* renderer, DrawCaches& caches, const DrawList& frame,
                     double scale) {
  FramePlan plan;
  plan.clear = frame.clear;
  plan.commands = &frame.commands;
  const bool all_as_given =
      std::all_of(frame.commands.begin(), frame.commands.end(),
                  [scale](const auto& each) { return as_given(each, scale); });
  if (!all_as_given) {
    plan.scaled.reserve(frame.commands.size());
    for (const DrawCommand& command : frame.commands)
      plan.scaled.push_back(at_scale(command, scale));
    plan.commands = &plan.scaled;
  }
  // What each command hides of those before it: the clear and, where they are covered,
  // parts of the commands themselves go undrawn. Under a board of cards, most of the
  // backdrop and the mat would be painted only to be hidden.
  plan.reach.reserve(plan.commands->size());
  plan.hides.reserve(plan.commands->size());
  for (const DrawCommand& command : *plan.commands) {
    plan.reach.push_back(std::visit(
        [&](const auto& each) { return footprint_of(renderer, caches, each); }, command));
    plan.hides.push_back(
        std::visit([&](const auto& each) { return opaque_part(renderer, caches, each); }, command));
  }
  return plan;
}

void draw_plan(SDL_Renderer* renderer, DrawCaches& caches, const FramePlan& plan,
               const SDL_Rect* clip) {
  const std::vector<DrawCommand>& commands = *plan.commands;
  SDL_Rect target{0, 0, 0, 0};
  if (clip != nullptr) {
    target = *clip;
  } else {
    SDL_GetRendererOutputSize(renderer, &target.w, &target.h);
  }
  const std::size_t first = last_cover(plan.hides, target);
  if (clip != nullptr) SDL_RenderSetClipRect(renderer, clip);
  if (first == commands.size()) {
    const Color& clear = plan.clear;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    // A clear ignores the clip rectangle by definition; a fill keeps to it.
    if (clip == nullptr) {
      SDL_RenderClear(renderer);
    } else {
      SDL_RenderFillRect(renderer, clip);
    }
  }
  for (std::size_t i = first == commands.size() ? 0 : first; i < commands.size(); ++i) {
    const auto draw_it = [&] {
      std::visit([&](const auto& each) { draw(renderer, caches, each); }, commands[i]);
    };
    const Footprint& reach = plan.reach[i];
    // A picture SDL stretches is sampled by its clip: it is drawn under the frame's own.
    if (reach.stretched) {
      draw_it();
      continue;
    }
    SDL_Rect area{0, 0, 0, 0};
    if (!SDL_IntersectRect(&reach.rect, &target, &area)) continue;
    const std::vector<SDL_Rect> parts =
        caches.skip_hidden ? seen_parts(area, plan.hides, i + 1) : std::vector<SDL_Rect>{area};
    if (parts.size() == 1 && SDL_RectEquals(&parts.front(), &area)) {
      draw_it();
      continue;
    }
    for (const SDL_Rect& part : parts) {
      SDL_RenderSetClipRect(renderer, &part);
      draw_it();
    }
    SDL_RenderSetClipRect(renderer, clip);
  }
  if (clip != nullptr) SDL_RenderSetClipRect(renderer, nullptr);
}

void draw_frame(SDL_Renderer* renderer, DrawCaches& caches, const DrawList& frame, double scale,
                const SDL_Rect* clip) {
  draw_plan(renderer, caches, plan_frame(renderer, caches, frame, scale), clip);
}

Footprint footprint(SDL_Renderer* renderer, DrawCaches& caches, const DrawCommand& command,
                    double scale) {
  return std::visit([&](const auto& each) { return footprint_of(renderer, caches, each); },
                    as_given(command, scale) ? command : at_scale(command, scale));
}

}  // namespace platform::sdl
