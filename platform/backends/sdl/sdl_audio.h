#pragma once
// Sound effects through SDL's own audio: each sound is converted once to the device's
// format, and a handful of voices are mixed in the audio callback so plays overlap.
// The device opens on the first load, not at start-up, and is paused whenever no voice
// plays, so an idle game spends nothing on audio.
#include <SDL.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform::sdl {

class AudioMixer {
 public:
  static constexpr std::size_t kVoices = 8;

  explicit AudioMixer(std::filesystem::path asset_root) : asset_root_(std::move(asset_root)) {}
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  /// Decodes a WAV file; false (one stderr line per path) when it cannot. Without an
  /// audio device the file is still checked, and kept as silence.
  bool load(const std::string& path);
  /// Starts the sound on a free voice, or on the one that has played longest.
  void play(const std::string& path);

 private:
  enum class Device { Unopened, Open, Missing };
  struct Voice {
    const std::vector<float>* samples = nullptr;  // null: free
    std::size_t next = 0;
  };

  bool open_device();
  bool decode(const std::string& path, std::vector<float>* out) const;
  static void callback(void* self, Uint8* stream, int bytes);
  void mix(float* out, std::size_t count);
  Voice& pick_voice();

  std::filesystem::path asset_root_;
  Device device_state_ = Device::Unopened;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  // Interleaved float samples at the device's rate and channel count. Map nodes never
  // move, so voices can point into them while new sounds are added.
  std::map<std::string, std::vector<float>, std::less<>> sounds_;
  std::set<std::string, std::less<>> failed_;
  std::array<Voice, kVoices> voices_{};  // touched only under the device lock
};

}  // namespace platform::sdl
