#include "platform/backends/sdl/sdl_audio.h"

#include <algorithm>
#include <cstdio>

namespace platform::sdl {
namespace {

constexpr int kRateHz = 48000;
constexpr Uint16 kBufferFrames = 1024;  // about 21 ms: short enough for a click to feel instant

struct WavBuffer {
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  ~WavBuffer() { SDL_FreeWAV(data); }
};

}  // namespace

AudioMixer::~AudioMixer() {
  if (device_state_ != Device::Open) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::open_device() {
  if (device_state_ != Device::Unopened) return device_state_ == Device::Open;
  device_state_ = Device::Missing;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "memory-run: no audio device, playing silently\n");
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kRateHz;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &AudioMixer::callback;
  want.userdata = this;
  // The sample format stays float (SDL converts behind us); rate and channels follow the
  // hardware, and every sound is converted to them once, at load.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    std::fprintf(stderr, "memory-run: no audio device, playing silently\n");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  device_state_ = Device::Open;
  return true;
}

bool AudioMixer::decode(const std::string& path, std::vector<float>* out) const {
  const std::string file = (asset_root_ / path).string();
  SDL_AudioSpec wav_spec{};
  WavBuffer wav;
  if (SDL_LoadWAV(file.c_str(), &wav_spec, &wav.data, &wav.bytes) == nullptr) {
    std::fprintf(stderr, "memory-run: cannot load sound %s: %s\n", path.c_str(), SDL_GetError());
    return false;
  }
  if (out == nullptr) return true;
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, wav_spec.format, wav_spec.channels, wav_spec.freq, AUDIO_F32SYS,
                        spec_.channels, spec_.freq) < 0) {
    std::fprintf(stderr, "memory-run: cannot convert sound %s: %s\n", path.c_str(), SDL_GetError());
    return false;
  }
  std::vector<Uint8> buffer(static_cast<std::size_t>(wav.bytes) *
                            static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  std::copy_n(wav.data, wav.bytes, buffer.begin());
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(wav.bytes);
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
    std::fprintf(stderr, "memory-run: cannot convert sound %s: %s\n", path.c_str(), SDL_GetError());
    return false;
  }
  const auto bytes = static_cast<std::size_t>(cvt.needed != 0 ? cvt.len_cvt : cvt.len);
  out->resize(bytes / sizeof(float));
  std::copy_n(buffer.data(), out->size() * sizeof(float), reinterpret_cast<Uint8*>(out->data()));
  return true;
}

bool AudioMixer::load(const std::string& path) {
  if (sounds_.contains(path)) return true;
  if (failed_.contains(path)) return false;
  const bool have_device = open_device();
  std::vector<float> samples;
  if (!decode(path, have_device ? &samples : nullptr)) {
    failed_.insert(path);
    return false;
  }
  // Without a device the sound stays as silence, so later plays do not read the file again.
  sounds_.emplace(path, std::move(samples));
  return true;
}

void AudioMixer::play(const std::string& path) {
  if (!load(path) || device_state_ != Device::Open) return;
  const std::vector<float>& samples = sounds_.find(path)->second;
  if (samples.empty()) return;
  SDL_LockAudioDevice(device_);
  pick_voice() = Voice{&samples, 0};
  SDL_UnlockAudioDevice(device_);
  // After the voice is in place: a callback that paused before it saw no voice.
  SDL_PauseAudioDevice(device_, 0);
}

AudioMixer::Voice& AudioMixer::pick_voice() {
  Voice* oldest = voices_.data();
  for (Voice& voice : voices_) {
    if (voice.samples == nullptr) return voice;
    if (voice.next > oldest->next) oldest = &voice;
  }
  return *oldest;
}

void AudioMixer::callback(void* self, Uint8* stream, int bytes) {
  static_cast<AudioMixer*>(self)->mix(reinterpret_cast<float*>(stream),
                                      static_cast<std::size_t>(bytes) / sizeof(float));
}

void AudioMixer::mix(float* out, std::size_t count) {
  std::fill_n(out, count, 0.0f);
  bool playing = false;
  for (Voice& voice : voices_) {
    if (voice.samples == nullptr) continue;
    const std::vector<float>& samples = *voice.samples;
    const std::size_t n = std::min(count, samples.size() - voice.next);
    for (std::size_t i = 0; i < n; ++i) out[i] += samples[voice.next + i];
    voice.next += n;
    if (voice.next >= samples.size()) voice = Voice{};
    playing = playing || voice.samples != nullptr;
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  // SDL holds the device lock around this callback and the lock is recursive, so
  // pausing from here is safe; play() unpauses.
  if (!playing) SDL_PauseAudioDevice(device_, 1);
}

}  // namespace platform::sdl
