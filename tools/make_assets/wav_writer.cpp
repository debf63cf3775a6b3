/*
 * Encodes float samples as a complete mono 16-bit WAV file in memory. encode_wav works out the
 * data size first, because the header states it ahead of the samples, then appends every field
 * through LittleEndian, which fixes the byte order whatever the host's.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace make_assets {
namespace {

class LittleEndian {
 public:
  explicit LittleEndian(std::vector<std::uint8_t>& out) : out_(out) {}
  void tag(std::string_view four) {
    for (const char c : four) out_.push_back(static_cast<std::uint8_t>(c));
  }
  void u16(std::uint16_t v) {
    out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void u32(std::uint32_t v) {
    u16(static_cast<std::uint16_t>(v & 0xFFFF));
    u16(static_cast<std::uint16_t>(v >> 16));
  }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace

std::vector<std::uint8_t> encode_wav(std::span<const float> samples, int sample_rate_hz) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBitsPerSample = 16;
  constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
  const auto rate = static_cast<std::uint32_t>(sample_rate_hz);
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

  std::vector<std::uint8_t> out;
  // 44 is the header: 12 bytes of RIFF, 24 of format and 8 to open the data.
  out.reserve(44 + data_bytes);
  LittleEndian w(out);
  w.tag("RIFF");
  w.u32(36 + data_bytes);  // everything after this field
  w.tag("WAVE");
  w.tag("fmt ");
  w.u32(16);
  w.u16(1);  // integer PCM
  w.u16(kChannels);
  w.u32(rate);
  w.u32(rate * kBlockAlign);
  w.u16(kBlockAlign);
  w.u16(kBitsPerSample);
  w.tag("data");
  w.u32(data_bytes);
  for (const float s : samples) {
    // Without the clamp, a sample beyond +-1 would wrap round when narrowed to 16 bits. -1.0
    // becomes -32767, stored as 01 80.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    w.u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return out;
}

}  // namespace make_assets
