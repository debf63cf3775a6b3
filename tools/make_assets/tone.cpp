#include "tone.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "wav_writer.h"

namespace make_assets {
namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr float kRate = static_cast<float>(kSampleRate_hz);

int samples_for(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

/// A constant-peak band-pass biquad (the usual audio cookbook form), direct form I.
class BandPass {
 public:
  BandPass(float centre_hz, float q) {
    const float w = kTwoPi * centre_hz / kRate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0f * std::cos(w) / a0;
    a2_ = (1.0f - alpha) / a0;
  }
  float step(float x) {
    const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Linear rise over `attack_s`, then exponential decay with time constant `decay_s`.
float envelope(float t_s, float attack_s, float decay_s) {
  if (t_s < 0.0f) return 0.0f;
  if (t_s < attack_s) return t_s / attack_s;
  return std::exp(-(t_s - attack_s) / decay_s);
}

/// Raised-cosine fade over the last `fade_s`, then scale so the loudest sample is `peak`.
void finish(std::vector<float>& s, float fade_s, float peak) {
  const int fade = samples_for(fade_s);
  const int n = static_cast<int>(s.size());
  for (int i = std::max(0, n - fade); i < n; ++i) {
    const float k = static_cast<float>(n - 1 - i) / static_cast<float>(fade);
    s[static_cast<std::size_t>(i)] *= 0.5f - 0.5f * std::cos(k * kTwoPi / 2.0f);
  }
  float loudest = 0.0f;
  for (const float v : s) loudest = std::max(loudest, std::abs(v));
  if (loudest > 0.0f) {
    for (float& v : s) v *= peak / loudest;
  }
}

constexpr float kMinus6dB = 0.501f;

}  // namespace

std::vector<float> make_flip_sound() {
  std::vector<float> s(static_cast<std::size_t>(samples_for(0.150f)));
  NoiseSource noise(0xF11Bu);
  BandPass snap(3400.0f, 1.1f);
  BandPass body(1100.0f, 0.8f);
  float phase = 0.0f;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float n = noise.next();
    // The card's edge leaving the thumb, then the slap of it landing a moment later.
    const float flick = snap.step(n) * envelope(t, 0.0015f, 0.016f);
    const float slap = body.step(n) * (envelope(t - 0.034f, 0.002f, 0.022f) * 0.8f +
                                       envelope(t, 0.002f, 0.03f) * 0.35f);
    const float thump_hz = 80.0f + 100.0f * std::exp(-t / 0.02f);
    phase += kTwoPi * thump_hz / kRate;
    const float thump = std::sin(phase) * envelope(t - 0.03f, 0.004f, 0.03f) * 0.3f;
    s[i] = flick + slap + thump;
  }
  finish(s, 0.04f, kMinus6dB);
  return s;
}

std::vector<float> make_find_sound() {
  std::vector<float> s(static_cast<std::size_t>(samples_for(0.280f)));
  struct Note {
    float start_s;
    float hz;
  };
  constexpr Note kNotes[] = {{0.0f, 1318.5f}, {0.075f, 1975.5f}};  // E6 then B6
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    float v = 0.0f;
    for (const Note& note : kNotes) {
      const float u = t - note.start_s;
      if (u < 0.0f) continue;
      const float w = kTwoPi * note.hz * u;
      // A slightly sharp upper partial that dies quickly gives the strike its bell colour.
      v += envelope(u, 0.003f, 0.085f) * (std::sin(w) + 0.25f * std::sin(2.0f * w)) +
           envelope(u, 0.001f, 0.02f) * 0.2f * std::sin(2.76f * w);
    }
    s[i] = v;
  }
  finish(s, 0.05f, kMinus6dB);
  return s;
}

std::vector<float> make_miss_sound() {
  std::vector<float> s(static_cast<std::size_t>(samples_for(0.200f)));
  float phase = 0.0f;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Low, but not so low that laptop speakers drop it; the second harmonic helps them too.
    const float hz = 185.0f + 90.0f * std::exp(-t / 0.05f);
    phase += kTwoPi * hz / kRate;
    const float tone = std::sin(phase) + 0.25f * std::sin(2.0f * phase);
    s[i] = tone * envelope(t, 0.006f, 0.07f);
  }
  finish(s, 0.06f, 0.35f);  // about -9 dBFS: a miss should not sting
  return s;
}

}  // namespace make_assets
