#include "platform/backends/sdl/sound/sdl_audio.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/core/diagnostics.h"
#include "platform/core/small_file.h"

namespace platform::sdl {

// What the audio thread and the closing worker share with the mixer. Shared ownership,
// so that a worker still closing when the game quits never outlives what it touches.
//
// Only two moves change the state: the callback starts a close (Open to Closing) after
// enough silence, the worker ends it (Closing to Closed). Both hold `mutex`, which the main
// thread holds while it uses the device; the callback only ever tries it, since it runs
// under SDL's device lock, which the main thread takes inside `mutex`.
struct AudioDevice : std::enable_shared_from_this<AudioDevice> {
  struct Voice {
    const std::vector<float>* samples = nullptr;  // null: free
    std::size_t next = 0;
  };
  using State = AudioMixer::DeviceState;

  explicit AudioDevice(AudioMixer::Clock clock) : now_ms(std::move(clock)) {}
  // The last owner may be the worker itself, which must not join its own thread.
  ~AudioDevice() {
    if (closer.joinable()) closer.detach();
  }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  const AudioMixer::Clock now_ms;
  std::mutex mutex;
  std::condition_variable changed;  // the state, and every buffer mixed
  State state = State::Closed;
  SDL_AudioDeviceID id = 0;
  SDL_AudioSpec layout{};
  std::thread closer;  // the last close's worker; joined once it has set Closed
  // Under SDL's device lock: the voices, and the clock's time when the last voice ended
  // (0 while any plays).
  std::array<Voice, AudioMixer::kVoices> voices{};
  std::atomic<float> gain = 1;  // the volume, read by the callback at every buffer
  Uint32 silent_since_ms = 0;
  std::atomic<std::uint64_t> callbacks = 0;

  static void callback(void* self, Uint8* stream, int bytes);
  void mix(float* out, std::size_t count);
  void close_when_silent_enough();
  Voice& pick_voice();
};

namespace {

constexpr int kRateHz = 48000;
// About 11 ms: a sound waits up to one buffer for the next callback and one more queued at
// the server, and twice this would pass the 30 ms in which a click still feels instant.
constexpr Uint16 kBufferFrames = 512;

// The game's effects are a fraction of a second each, tens of KiB.
constexpr std::size_t kMaxSoundBytes = std::size_t{16} << 20;

struct WavBuffer {
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  ~WavBuffer() { SDL_FreeWAV(data); }
};

// A broken mixer fails its test instead of hanging it.
constexpr auto kWaitLimit = std::chrono::seconds(10);

// Without a sound card libasound prints its configuration errors straight to stderr, eight
// lines as SDL tries its ALSA driver, before SDL can say anything. Its error handler is
// process-wide: set it in the library SDL is about to load, and keep that loaded.
void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

void silence_alsa() {
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;  // SDL will not use ALSA either
  auto* set_handler =
      reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set_handler != nullptr) {
    set_handler(&ignore_alsa_error);
  }
}

// The worker's whole life: SDL's close blocks until its audio thread has drained and
// ended, so the callback that asked for it has long returned.
void close_device(const std::shared_ptr<AudioDevice>& device) {
  SDL_CloseAudioDevice(device->id);
  {
    const std::scoped_lock lock(device->mutex);
    device->state = AudioDevice::State::Closed;
    device->id = 0;
    device->voices = {};
  }
  device->changed.notify_all();
}

}  // namespace

AudioMixer::AudioMixer(std::filesystem::path asset_root, Clock now_ms)
    : asset_root_(std::move(asset_root)),
      device_(std::make_shared<AudioDevice>(std::move(now_ms))) {}

AudioMixer::~AudioMixer() {
  const std::scoped_lock lock(device_->mutex);
  // Paused, the callback never runs again, so the sounds it points into may go. A close
  // in progress finishes on its own worker.
  if (device_->state == AudioDevice::State::Open) SDL_PauseAudioDevice(device_->id, 1);
}

// Called with the device mutex held (through `lock`); returns with it held.
bool AudioMixer::open_device(std::unique_lock<std::mutex>& lock) {
  // A close in progress must end before SDL opens another device; rare, and short.
  device_->changed.wait(lock, [this] { return device_->state != AudioDevice::State::Closing; });
  if (device_->state == AudioDevice::State::Open) return true;
  if (device_->closer.joinable()) device_->closer.join();  // past its last use of the mutex
  if (missing_) return false;
  if (openings_ == 0) {
    silence_alsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      platform::warn("no audio device, playing silently");
      missing_ = true;
      return false;
    }
  }
  SDL_AudioSpec want{};
  want.freq = kRateHz;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &AudioDevice::callback;
  want.userdata = device_.get();
  // The sample format stays float (SDL converts behind us); rate and channels follow the
  // hardware, and every sound is converted to them once per opening, on its first play.
  SDL_AudioSpec got{};
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(
      nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (id == 0) {
    platform::warn("no audio device, playing silently");
    missing_ = true;
    // Its device watcher would otherwise wake ten times a second for the rest of the run.
    // Stopping it can take up to 100 ms, once, on a machine with no sound at all.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  device_->id = id;
  device_->layout = got;
  device_->state = AudioDevice::State::Open;
  ++openings_;
  return true;
}

bool AudioMixer::load(const std::string& path) {
  if (sounds_.contains(path)) return true;
  if (failed_.contains(path)) return false;
  // Read by us, not by SDL, so a FIFO or a device in a sound's place cannot hold the
  // start up or fill memory.
  const SmallFile file = read_small_file(asset_root_ / path, kMaxSoundBytes);
  Sound sound;
  WavBuffer wav;
  const bool loaded =
      file.text &&
      SDL_LoadWAV_RW(SDL_RWFromConstMem(file.text->data(), static_cast<int>(file.text->size())), 1,
                     &sound.layout, &wav.data, &wav.bytes) != nullptr;
  if (!loaded) {
    platform::warn(platform::formatted("cannot load sound %s: %s", path.c_str(),
                                       file.text ? SDL_GetError() : file.error.c_str()));
    failed_.insert(path);
    return false;
  }
  sound.data.assign(wav.data, wav.data + wav.bytes);
  sounds_.emplace(path, std::move(sound));
  return true;
}

// The sound at the open device's rate and channels; nullptr when it cannot be converted.
const std::vector<float>* AudioMixer::samples_of(Sound& sound, const std::string& path) {
  if (sound.converted_for == openings_) return &sound.samples;
  const SDL_AudioSpec& device = device_->layout;
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, sound.layout.format, sound.layout.channels, sound.layout.freq,
                        AUDIO_F32SYS, device.channels, device.freq) < 0) {
    platform::warn(
        platform::formatted("cannot convert sound %s: %s", path.c_str(), SDL_GetError()));
    return nullptr;
  }
  std::vector<Uint8> buffer(sound.data.size() *
                            static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  std::copy(sound.data.begin(), sound.data.end(), buffer.begin());
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(sound.data.size());
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
    platform::warn(
        platform::formatted("cannot convert sound %s: %s", path.c_str(), SDL_GetError()));
    return nullptr;
  }
  const auto bytes = static_cast<std::size_t>(cvt.needed != 0 ? cvt.len_cvt : cvt.len);
  sound.samples.resize(bytes / sizeof(float));
  std::copy_n(buffer.data(), sound.samples.size() * sizeof(float),
              reinterpret_cast<Uint8*>(sound.samples.data()));
  sound.converted_for = openings_;
  return &sound.samples;
}

// The ear hears loudness, not level: the square of the share puts 50 at about half as loud
// (some -12 dB), where the share itself would sound hardly quieter until the last steps.
void AudioMixer::set_volume(int percent) {
  silent_ = percent <= 0;
  const float share = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
  device_->gain.store(share * share, std::memory_order_relaxed);
}

void AudioMixer::play(const std::string& path) {
  if (!load(path) || silent_) return;
  std::unique_lock lock(device_->mutex);
  if (!open_device(lock)) return;
  const std::vector<float>* samples = samples_of(sounds_.find(path)->second, path);
  if (samples == nullptr || samples->empty()) return;
  SDL_LockAudioDevice(device_->id);
  device_->pick_voice() = AudioDevice::Voice{samples, 0};
  device_->silent_since_ms = 0;
  SDL_UnlockAudioDevice(device_->id);
  SDL_PauseAudioDevice(device_->id, 0);  // a new device starts paused
}

AudioMixer::Status AudioMixer::status() const {
  const std::scoped_lock lock(device_->mutex);
  return status_locked();
}

// Only an open device's voices are read: a closing one is silent by then, and its id may
// be gone under the worker's close.
AudioMixer::Status AudioMixer::status_locked() const {
  Status status{device_->state, 0, device_->callbacks.load(std::memory_order_relaxed)};
  if (status.device != DeviceState::Open) return status;
  SDL_LockAudioDevice(device_->id);
  status.voices = static_cast<std::size_t>(
      std::count_if(device_->voices.begin(), device_->voices.end(),
                    [](const AudioDevice::Voice& voice) { return voice.samples != nullptr; }));
  SDL_UnlockAudioDevice(device_->id);
  return status;
}

bool AudioMixer::wait_until(const std::function<bool(const Status&)>& done) {
  const auto give_up = std::chrono::steady_clock::now() + kWaitLimit;
  std::unique_lock lock(device_->mutex);
  for (;;) {
    // Closed is set under the mutex, the worker's last use of it: joining is short.
    if (device_->state == DeviceState::Closed && device_->closer.joinable()) {
      device_->closer.join();
    }
    if (done(status_locked())) return true;
    if (device_->changed.wait_until(lock, give_up) == std::cv_status::timeout) {
      return done(status_locked());
    }
  }
}

AudioDevice::Voice& AudioDevice::pick_voice() {
  Voice* oldest = voices.data();
  for (Voice& voice : voices) {
    if (voice.samples == nullptr) return voice;
    if (voice.next > oldest->next) oldest = &voice;
  }
  return *oldest;
}

void AudioDevice::callback(void* self, Uint8* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  device->mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
  device->callbacks.fetch_add(1, std::memory_order_relaxed);
  device->changed.notify_all();  // unlocked: a waiter that misses it sees the next buffer's
}

void AudioDevice::mix(float* out, std::size_t count) {
  std::fill_n(out, count, 0.0f);
  bool playing = false;
  const float level = gain.load(std::memory_order_relaxed);
  for (Voice& voice : voices) {
    if (voice.samples == nullptr) continue;
    const std::vector<float>& samples = *voice.samples;
    const std::size_t n = std::min(count, samples.size() - voice.next);
    for (std::size_t i = 0; i < n; ++i) out[i] += level * samples[voice.next + i];
    voice.next += n;
    if (voice.next >= samples.size()) voice = Voice{};
    playing = playing || voice.samples != nullptr;
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  if (playing) return;
  const Uint32 now = std::max<Uint32>(1, now_ms());
  if (silent_since_ms == 0) silent_since_ms = now;
  if (now - silent_since_ms >= AudioMixer::kCloseAfterSilenceMs) {
    close_when_silent_enough();
  }
}

// From the callback: hands the device to a worker that closes it. When the main thread
// holds the mutex it is about to play, so the close waits for a later callback.
void AudioDevice::close_when_silent_enough() {
  std::unique_lock lock(mutex, std::try_to_lock);
  if (!lock.owns_lock() || state != State::Open) return;
  try {
    closer = std::thread(close_device, shared_from_this());
    state = State::Closing;
  } catch (const std::system_error&) {
    // No thread to spare: stay open, and try again at the next callback.
  }
}

}  // namespace platform::sdl
