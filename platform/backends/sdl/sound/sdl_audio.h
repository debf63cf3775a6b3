#pragma once
// Sound effects through SDL's own audio: each sound is converted once to the device's
// format, and a handful of voices are mixed in the audio callback so plays overlap.
//
// An open device costs even when silent: SDL keeps feeding the sound server every few
// milliseconds, on both sides. So the device opens on the first play, not at start-up,
// and closes after a few silent seconds. Closing is slow (SDL drains two buffers, and soon
// after opening it can stall for a second), so a short-lived worker does it, never the
// main thread, and never at exit: quitting leaves the device to the process's end.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace platform::sdl {

struct AudioDevice;

class AudioMixer {
 public:
  static constexpr std::size_t kVoices = 8;
  static constexpr Uint32 kCloseAfterSilenceMs = 3000;
  /// Milliseconds, for the silence before a close; read on SDL's audio thread.
  using Clock = std::function<Uint32()>;
  enum class DeviceState { Closed, Open, Closing };
  struct Status {
    DeviceState device = DeviceState::Closed;
    std::size_t voices = 0;       // sounding now
    std::uint64_t callbacks = 0;  // buffers mixed since the mixer was made
  };

  explicit AudioMixer(std::filesystem::path asset_root, Clock now_ms = &SDL_GetTicks);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  /// Reads and checks a WAV file; false (one stderr line per path) when it cannot. No
  /// device is needed or opened.
  bool load(const std::string& path);
  /// Starts the sound on a free voice, or on the one that has played longest, opening
  /// the device if it is closed. Without a device, silence.
  void play(const std::string& path);
  /// Every voice from now on, those sounding too, at `percent` (0 to 100) of its loudness.
  /// At 0 a play opens no device: a player who turned the sound off pays nothing for it.
  void set_volume(int percent);

  /// For tests, which watch the mixer through these two.
  Status status() const;
  /// Blocks until `done` holds, looking again after every buffer mixed and every close;
  /// false if it still does not after ten seconds. Once the device is seen Closed, the
  /// worker that closed it has ended.
  bool wait_until(const std::function<bool(const Status&)>& done);

 private:
  struct Sound {
    SDL_AudioSpec layout{};      // sample format, rate and channels, as the file has them
    std::vector<Uint8> data;     // as the file has it
    std::vector<float> samples;  // at the device's rate and channel count
    int converted_for = -1;      // the device opening `samples` was made for
  };

  bool open_device(std::unique_lock<std::mutex>& lock);
  const std::vector<float>* samples_of(Sound& sound, const std::string& path);
  Status status_locked() const;  // with the device mutex held

  std::filesystem::path asset_root_;
  std::shared_ptr<AudioDevice> device_;
  int openings_ = 0;
  bool missing_ = false;  // no device could be opened; told once, not retried
  bool silent_ = false;   // the volume is 0
  // Map nodes never move, so voices can point into them while new sounds are added.
  std::map<std::string, Sound, std::less<>> sounds_;
  std::set<std::string, std::less<>> failed_;
};

}  // namespace platform::sdl
