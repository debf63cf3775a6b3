#include "platform/backends/sdl/draw/surface_blend.h"

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform::sdl {
namespace {

// x / 255 for any product of two bytes, without a division: exact up to 255 * 255.
inline std::uint16_t by_255(std::uint16_t x) {
  return static_cast<std::uint16_t>((x + 1 + (x >> 8)) >> 8);
}

// The sums of SDL's blend: each channel d * (255 - a) / 255 + c * a / 255, truncated, so a
// row drawn here cannot be told from one SDL drew. The fourth byte takes the alpha sum,
// which an XRGB surface ignores. `add` holds the four sums to add, in memory order.
void blend_bytes(std::uint8_t* bytes, int count, std::uint16_t inverse, const std::uint16_t* add) {
  for (int i = 0; i < count; ++i) {
    bytes[i] = static_cast<std::uint8_t>(by_255(static_cast<std::uint16_t>(bytes[i] * inverse)) +
                                         add[i & 3]);
  }
}

void blend_span(std::uint8_t* bytes, int pixels, SDL_Color color) {
  const std::uint16_t a = color.a;
  const auto inverse = static_cast<std::uint16_t>(255 - a);
  const auto red = by_255(static_cast<std::uint16_t>(color.r * a));
  const auto green = by_255(static_cast<std::uint16_t>(color.g * a));
  const auto blue = by_255(static_cast<std::uint16_t>(color.b * a));
  // A 32-bit pixel with alpha in its top byte, as it lies in memory.
  const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
  const std::uint16_t add[4] = {little ? blue : a, little ? green : red, little ? red : green,
                                little ? a : blue};
  int done = 0;
#ifdef __SSE2__
  // Four pixels at a time, each byte in a 16-bit lane.
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi16(1);
  const __m128i times = _mm_set1_epi16(static_cast<short>(inverse));
  const auto lane = [&add](int i) { return static_cast<short>(add[i]); };  // each under 256
  const __m128i plus =
      _mm_setr_epi16(lane(0), lane(1), lane(2), lane(3), lane(0), lane(1), lane(2), lane(3));
  const auto blend_half = [&](__m128i half) {
    const __m128i product = _mm_mullo_epi16(half, times);
    const __m128i divided =
        _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
    return _mm_add_epi16(divided, plus);
  };
  for (; done + 4 <= pixels; done += 4) {
    auto* at = reinterpret_cast<__m128i*>(bytes + static_cast<std::ptrdiff_t>(done) * 4);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i low = blend_half(_mm_unpacklo_epi8(d, zero));
    const __m128i high = blend_half(_mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(at, _mm_packus_epi16(low, high));
  }
#endif
  blend_bytes(bytes + static_cast<std::ptrdiff_t>(done) * 4, (pixels - done) * 4, inverse, add);
}

}  // namespace

bool blend_rows(SDL_Surface* surface, const SDL_Rect* rows, int count, SDL_Color color,
                const SDL_Rect& clip) {
  const Uint32 format = surface == nullptr ? 0 : surface->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
  const SDL_Rect bounds{0, 0, surface->w, surface->h};
  SDL_Rect area;
  if (!SDL_IntersectRect(&clip, &bounds, &area)) return true;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  for (int i = 0; i < count; ++i) {
    SDL_Rect part;
    if (!SDL_IntersectRect(&rows[i], &area, &part)) continue;
    for (int y = part.y; y < part.y + part.h; ++y) {
      Uint8* row =
          static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
      blend_span(row + static_cast<std::ptrdiff_t>(part.x) * 4, part.w, color);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

}  // namespace platform::sdl
