#include "platform/backends/sdl/draw/stretch_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::sdl {

void mix_rows_scalar(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
                     std::uint32_t* out, int count) {
  for (int i = 0; i < count; ++i) out[i] = mix(upper[i], lower[i], weight);
}

void stretch_row_opaque_scalar(const std::uint32_t* from, const Tap* taps, std::uint32_t* out,
                               int count) {
  for (int i = 0; i < count; ++i) {
    out[i] = mix(from[taps[i].first], from[taps[i].second], taps[i].weight) | 0xff000000u;
  }
}

// Most of a picture with alpha (a card's back: all but its rounded corners) is wholly
// opaque or wholly clear, and costs a store or nothing.
void stretch_row_over_scalar(const std::uint32_t* from, const Tap* taps, std::uint32_t* out,
                             int count, std::uint32_t alpha, bool opaque) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t above = mix(from[taps[i].first], from[taps[i].second], taps[i].weight);
    const std::uint32_t own = by_255((opaque ? 255 : above >> 24) * alpha);
    if (own == 255) {
      out[i] = above | 0xff000000u;
    } else if (own != 0) {
      out[i] = over(out[i], above, own);
    }
  }
}

#if defined(__SSE2__)
namespace {

// Two pixels' channels widened to 16 bits, mixed, each weight spread over its pixel's four.
inline __m128i mix_wide(__m128i a, __m128i b, __m128i weight) {
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), weight);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, weight)), 8);
}

// Four pixels at 16 bits a channel: the first two, then the last two.
struct Wide {
  __m128i low;
  __m128i high;
};

inline __m128i narrow(Wide pixels) { return _mm_packus_epi16(pixels.low, pixels.high); }

// Four pixels of `a` and `b`, each pair mixed by its own weight.
inline Wide mix_four(__m128i a, __m128i b, __m128i low_weights, __m128i high_weights) {
  const __m128i zero = _mm_setzero_si128();
  return {mix_wide(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), low_weights),
          mix_wide(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), high_weights)};
}

inline __m128i load(const std::uint32_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

inline __m128i gather(const std::uint32_t* from, int a, int b, int c, int d) {
  return _mm_setr_epi32(static_cast<int>(from[a]), static_cast<int>(from[b]),
                        static_cast<int>(from[c]), static_cast<int>(from[d]));
}

inline __m128i spread(std::uint32_t first, std::uint32_t second) {
  return _mm_setr_epi16(static_cast<short>(first), static_cast<short>(first),
                        static_cast<short>(first), static_cast<short>(first),
                        static_cast<short>(second), static_cast<short>(second),
                        static_cast<short>(second), static_cast<short>(second));
}

// The four pixels `t[0..3]` sample from `from`, mixed.
inline Wide mix_taps(const std::uint32_t* from, const Tap* t) {
  const __m128i a = gather(from, t[0].first, t[1].first, t[2].first, t[3].first);
  const __m128i b = gather(from, t[0].second, t[1].second, t[2].second, t[3].second);
  return mix_four(a, b, spread(t[0].weight, t[1].weight), spread(t[2].weight, t[3].weight));
}

// `by_255` on each 16-bit lane.
inline __m128i by_255_wide(__m128i x) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha lane copied over its other three.
inline __m128i alpha_lanes(__m128i wide) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xff), 0xff);
}

// `over` on two pixels' widened channels; their alpha lanes come out meaningless.
inline __m128i over_wide(__m128i below, __m128i above, __m128i own) {
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), own);
  return _mm_add_epi16(by_255_wide(_mm_mullo_epi16(above, own)),
                       by_255_wide(_mm_mullo_epi16(below, keep)));
}

}  // namespace

void mix_rows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
              std::uint32_t* out, int count) {
  const __m128i spread_weight = _mm_set1_epi16(static_cast<short>(weight));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i mixed =
        narrow(mix_four(load(upper + i), load(lower + i), spread_weight, spread_weight));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), mixed);
  }
  mix_rows_scalar(upper + i, lower + i, weight, out + i, count - i);
}

void stretch_row_opaque(const std::uint32_t* from, const Tap* taps, std::uint32_t* out, int count) {
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i mixed = narrow(mix_taps(from, taps + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(mixed, opaque));
  }
  stretch_row_opaque_scalar(from, taps + i, out + i, count - i);
}

void stretch_row_over(const std::uint32_t* from, const Tap* taps, std::uint32_t* out, int count,
                      std::uint32_t alpha, bool opaque) {
  const __m128i zero = _mm_setzero_si128();
  const bool full = alpha == 255;
  const __m128i alpha_byte = _mm_set1_epi32(static_cast<int>(0xff000000u));
  // An opaque picture's alpha bytes may hold anything; its lanes are forced to 255.
  const __m128i forced = opaque ? _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255) : zero;
  const __m128i spread_alpha = _mm_set1_epi16(static_cast<short>(alpha));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const Wide mixed = mix_taps(from, taps + i);
    const __m128i low = _mm_or_si128(mixed.low, forced);
    const __m128i high = _mm_or_si128(mixed.high, forced);
    const __m128i above = _mm_packus_epi16(low, high);
    auto* at = reinterpret_cast<__m128i*>(out + i);
    // At full alpha a pixel's own alpha is its alpha byte: a card back's wholly solid and
    // wholly clear groups are told apart before any arithmetic.
    if (full) {
      const __m128i own = _mm_and_si128(above, alpha_byte);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(own, alpha_byte)) == 0xffff) {
        _mm_storeu_si128(at, above);
        continue;
      }
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(own, zero)) == 0xffff) continue;
    }
    const __m128i own_low = by_255_wide(_mm_mullo_epi16(alpha_lanes(low), spread_alpha));
    const __m128i own_high = by_255_wide(_mm_mullo_epi16(alpha_lanes(high), spread_alpha));
    // Every byte of a pixel holds its own alpha, so whole pixels compare at once.
    const __m128i clear = _mm_cmpeq_epi8(_mm_packus_epi16(own_low, own_high), zero);
    if (_mm_movemask_epi8(clear) == 0xffff) continue;
    const __m128i below = _mm_loadu_si128(at);
    const __m128i blended =
        _mm_or_si128(_mm_packus_epi16(over_wide(_mm_unpacklo_epi8(below, zero), low, own_low),
                                      over_wide(_mm_unpackhi_epi8(below, zero), high, own_high)),
                     alpha_byte);
    // A clear pixel keeps every byte it had, its alpha too.
    _mm_storeu_si128(at,
                     _mm_or_si128(_mm_and_si128(clear, below), _mm_andnot_si128(clear, blended)));
  }
  stretch_row_over_scalar(from, taps + i, out + i, count - i, alpha, opaque);
}

#else

void mix_rows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
              std::uint32_t* out, int count) {
  mix_rows_scalar(upper, lower, weight, out, count);
}

void stretch_row_opaque(const std::uint32_t* from, const Tap* taps, std::uint32_t* out, int count) {
  stretch_row_opaque_scalar(from, taps, out, count);
}

void stretch_row_over(const std::uint32_t* from, const Tap* taps, std::uint32_t* out, int count,
                      std::uint32_t alpha, bool opaque) {
  stretch_row_over_scalar(from, taps, out, count, alpha, opaque);
}

#endif

}  // namespace platform::sdl
