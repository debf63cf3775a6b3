#include "platform/backends/sdl/draw/surface_stretch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/backends/sdl/draw/pixel_reach.h"
#include "platform/backends/sdl/draw/stretch_rows.h"

namespace platform::sdl {
namespace {

// Target pixel `at` samples the source at its centre's place in the copy.
Tap tap_for(int at, double origin, double scale, int size) {
  const double from = (at + 0.5 - origin) / scale - 0.5;
  const double clamped = std::clamp(from, 0.0, static_cast<double>(size - 1));
  const int first = static_cast<int>(clamped);
  const auto weight = static_cast<std::uint32_t>(std::lround((clamped - first) * 256));
  return {first, std::min(first + 1, size - 1), weight};
}

// The target pixels whose centres lie inside [from, from + size).
void covered(double from, double size, int& first, int& end) {
  first = static_cast<int>(std::ceil(within_reach(from) - 0.5));
  end = static_cast<int>(std::ceil(within_reach(from + size) - 0.5));
}

// The target rows [top, bottom) from column `left`, the columns the taps give.
struct TargetRows {
  std::uint8_t* pixels;
  int pitch;
  int left;
  int top;
  int bottom;
  std::uint32_t* row(int y) const {
    return reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch) + left;
  }
};

const std::uint32_t* source_row(const PixelSource& source, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source.pixels) +
                                                static_cast<std::ptrdiff_t>(y) * source.pitch);
}

// The taps of the target's columns, counted from the first source column they reach.
struct Columns {
  int lowest = 0;
  std::vector<Tap> taps;
};

// Each source row is stretched across once, and each target row then mixes the two it lies
// between: a picture grown three times over costs a third of a gather per pixel, not one.
void stretch_opaque(const PixelSource& source, const Columns& columns, const SDL_FRect& place,
                    double y_scale, const TargetRows& rows) {
  const Tap* taps = columns.taps.data();
  const int width = static_cast<int>(columns.taps.size());
  std::vector<std::uint32_t> upper(columns.taps.size());
  std::vector<std::uint32_t> lower(columns.taps.size());
  int upper_row = -1;
  int lower_row = -1;
  for (int y = rows.top; y < rows.bottom; ++y) {
    const Tap row = tap_for(y, place.y, y_scale, source.height);
    if (row.first == lower_row) {
      upper.swap(lower);
      std::swap(upper_row, lower_row);
    }
    if (row.first != upper_row) {
      stretch_row_opaque(source_row(source, row.first) + columns.lowest, taps, upper.data(), width);
      upper_row = row.first;
    }
    if (row.second != lower_row && row.weight != 0) {
      stretch_row_opaque(source_row(source, row.second) + columns.lowest, taps, lower.data(),
                         width);
      lower_row = row.second;
    }
    if (row.weight == 0) {
      std::copy(upper.begin(), upper.end(), rows.row(y));
    } else {
      mix_rows(upper.data(), lower.data(), row.weight, rows.row(y), width);
    }
  }
}

// The source columns the taps reach; each target row first mixes its two source rows over
// them, so a target pixel then costs one mix of two neighbours, and a blend unless opaque.
void stretch_mixed_first(const PixelSource& source, const Columns& columns, const SDL_FRect& place,
                         double y_scale, const TargetRows& rows, Uint8 alpha) {
  const int lowest = columns.lowest;
  const int reached = columns.taps.back().second + 1;
  const Tap* taps = columns.taps.data();
  const int width = static_cast<int>(columns.taps.size());
  std::vector<std::uint32_t> mixed(static_cast<std::size_t>(reached));
  Tap last_row{-1, -1, 0};
  for (int y = rows.top; y < rows.bottom; ++y) {
    const Tap row = tap_for(y, place.y, y_scale, source.height);
    if (row.first != last_row.first || row.weight != last_row.weight) {
      mix_rows(source_row(source, row.first) + lowest, source_row(source, row.second) + lowest,
               row.weight, mixed.data(), reached);
      last_row = row;
    }
    if (source.opaque && alpha == 255) {
      stretch_row_opaque(mixed.data(), taps, rows.row(y), width);
    } else {
      stretch_row_over(mixed.data(), taps, rows.row(y), width, alpha, source.opaque);
    }
  }
}

}  // namespace

SDL_Rect covered_pixels(const SDL_FRect& place) {
  int left = 0, right = 0, top = 0, bottom = 0;
  covered(place.x, place.w, left, right);
  covered(place.y, place.h, top, bottom);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool stretch_into(const PixelSource& source, SDL_Surface* target, const SDL_FRect& place,
                  const SDL_Rect& clip, Uint8 alpha) {
  const Uint32 format = target == nullptr ? 0 : target->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
  const bool finite = std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.w) &&
                      std::isfinite(place.h);
  if (!finite || source.width <= 0 || source.height <= 0 || place.w <= 0 || place.h <= 0 ||
      alpha == 0) {
    return true;
  }
  const SDL_Rect reach = covered_pixels(place);
  const int left = std::max({reach.x, clip.x, 0});
  const int top = std::max({reach.y, clip.y, 0});
  const int right = std::min({reach.x + reach.w, clip.x + clip.w, target->w});
  const int bottom = std::min({reach.y + reach.h, clip.y + clip.h, target->h});
  if (left >= right || top >= bottom) return true;
  const double x_scale = place.w / static_cast<float>(source.width);
  const double y_scale = place.h / static_cast<float>(source.height);
  Columns columns;
  columns.taps.reserve(static_cast<std::size_t>(right - left));
  for (int x = left; x < right; ++x)
    columns.taps.push_back(tap_for(x, place.x, x_scale, source.width));
  // Indexed from there: a pointer moved back by it could lie before the row's first pixel.
  columns.lowest = columns.taps.front().first;
  for (Tap& tap : columns.taps) {
    tap.first -= columns.lowest;
    tap.second -= columns.lowest;
  }
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  const TargetRows rows{static_cast<std::uint8_t*>(target->pixels), target->pitch, left, top,
                        bottom};
  // Grown twice or more, a source row serves several target rows: stretching it across
  // once pays. Less grown, mixing at the source's width first costs less.
  if (source.opaque && alpha == 255 && y_scale >= 2) {
    stretch_opaque(source, columns, place, y_scale, rows);
  } else {
    stretch_mixed_first(source, columns, place, y_scale, rows, alpha);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return true;
}

}  // namespace platform::sdl
