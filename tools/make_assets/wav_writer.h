#pragma once
// Encodes mono float samples (-1..1) as a 16-bit PCM RIFF/WAVE file image.
#include <cstdint>
#include <span>
#include <vector>

namespace make_assets {

inline constexpr int kSampleRate_hz = 44100;

/// Samples outside -1..1 are clipped. The result is a complete 44-byte-header WAV file.
std::vector<std::uint8_t> encode_wav(std::span<const float> samples, int sample_rate_hz);

}  // namespace make_assets
