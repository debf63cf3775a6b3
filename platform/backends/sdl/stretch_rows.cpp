/*
 * Blends rows of 32-bit pixels for scaling images. mix_rows() mixes two rows pixel by pixel with
 * one weight; stretch_row_opaque() makes each output pixel from two pixels of one row, chosen and
 * weighted by its Tap. With SSE2 both work on four pixels at a time and leave the remainder to the
 * scalar versions, which otherwise do all the work. One output row can thus hold pixels from both
 * paths, so their arithmetic must stay in step.
 */
#include "platform/backends/sdl/stretch_rows.h"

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
    // The top byte is forced to 255, whatever the two source pixels held there.
    out[i] = mix(from[taps[i].first], from[taps[i].second], taps[i].weight) | 0xff000000u;
  }
}

#if defined(__SSE2__)
namespace {

// Two pixels' channels widened to 16 bits, mixed, each weight spread over its pixel's four.
inline __m128i mix_wide(__m128i a, __m128i b, __m128i weight) {
  // Weights count in 256ths, from 0 (all a) to 256 (all b). With a 100, b 200 and weight 64: (100
  // * 192 + 200 * 64) >> 8 = 125. The largest sum, 255 * 256 = 65280, still fits 16 unsigned bits,
  // which is why the shift must be the logical one.
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), weight);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, weight)), 8);
}

// Four pixels of `a` and `b`, each pair mixed by its own weight.
inline __m128i mix_four(__m128i a, __m128i b, __m128i low_weights, __m128i high_weights) {
  // Interleaving with zero widens each byte to 16 bits: the low half holds pixels 0 and 1, the
  // high half 2 and 3.
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = mix_wide(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), low_weights);
  const __m128i high =
      mix_wide(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), high_weights);
  // No channel exceeds 255 here, so the saturating pack changes no value.
  return _mm_packus_epi16(low, high);
}

inline __m128i load(const std::uint32_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// SSE2 cannot load from scattered indices, so the four pixels are fetched singly; a lands in the
// lowest lane, which is stored first.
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

}  // namespace

void mix_rows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
              std::uint32_t* out, int count) {
  const __m128i spread_weight = _mm_set1_epi16(static_cast<short>(weight));
  int i = 0;
  // For a count of 10 this mixes pixels 0 to 7 and leaves two to the scalar call.
  for (; i + 4 <= count; i += 4) {
    const __m128i mixed = mix_four(load(upper + i), load(lower + i), spread_weight, spread_weight);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), mixed);
  }
  mix_rows_scalar(upper + i, lower + i, weight, out + i, count - i);
}

void stretch_row_opaque(const std::uint32_t* from, const Tap* taps, std::uint32_t* out, int count) {
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const Tap* t = taps + i;
    const __m128i a = gather(from, t[0].first, t[1].first, t[2].first, t[3].first);
    const __m128i b = gather(from, t[0].second, t[1].second, t[2].second, t[3].second);
    const __m128i mixed =
        mix_four(a, b, spread(t[0].weight, t[1].weight), spread(t[2].weight, t[3].weight));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(mixed, opaque));
  }
  // Only taps and out advance: the taps index from the start of the source row.
  stretch_row_opaque_scalar(from, taps + i, out + i, count - i);
}

#else

void mix_rows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
              std::uint32_t* out, int count) {
  mix_rows_scalar(upper, lower, weight, out, count);
}

void stretch_row_opaque(const std::uint32_t* from, const Tap* taps, std::uint32_t* out, int count) {
  stretch_row_opaque_scalar(from, taps, out, count);
}

#endif

}  // namespace platform::sdl
