// The mixer on SDL's dummy audio driver: a real device with a real callback thread that
// plays into nothing. The silence before a close is timed by a clock the test moves, and
// the test waits on the mixer itself (every buffer mixed wakes it), never on time.
#include "platform/backends/sdl/sound/sdl_audio.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/captured_diagnostics.h"
#include "support/temp_dir.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;
using State = AudioMixer::DeviceState;
using Status = AudioMixer::Status;

constexpr int kRateHz = 48000;

// A mono 16-bit WAV of a steady quiet level, `ms` long.
void write_wav(const fs::path& file, int ms) {
  const auto frames = static_cast<std::uint32_t>(kRateHz / 1000 * ms);
  std::ofstream out(file, std::ios::binary);
  const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRateHz);
  u32(kRateHz * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i) u16(1000);
}

std::size_t thread_count() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task")) ++count;
  return count;
}

class AudioMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0 &&
        std::string_view(SDL_GetCurrentAudioDriver()) != "dummy") {
      GTEST_SKIP() << "SDL's audio was started on another driver in this process";
    }
    write_wav(dir_ / "click.wav", 10);  // ends within the first buffer
    // Voices move a buffer per callback, so a tune outlasts any wait here but a teardown's.
    write_wav(dir_ / "tune_a.wav", 1000);
    write_wav(dir_ / "tune_b.wav", 1000);
    threads_before_ = thread_count();
  }

  // The dummy driver opens one device at a time: each test leaves it closed for the next.
  void TearDown() override {
    if (IsSkipped() || mixer_.status().device == State::Closed) return;
    wait_for_silence();
    now_ms_ = now_ms_ + AudioMixer::kCloseAfterSilenceMs;
    ASSERT_TRUE(mixer_.wait_until([](const Status& s) { return s.device == State::Closed; }));
  }

  // At least one whole buffer mixed after this call, so the callback has read the clock as
  // it is now.
  void wait_for_a_whole_buffer() {
    const std::uint64_t seen = mixer_.status().callbacks;
    ASSERT_TRUE(mixer_.wait_until([seen](const Status& s) { return s.callbacks >= seen + 2; }));
  }
  void wait_for_silence() {
    ASSERT_TRUE(mixer_.wait_until([](const Status& s) { return s.voices == 0; }));
  }

  fs::path dir_ = test_support::fresh_temp_dir("memory-run-audio");
  std::atomic<Uint32> now_ms_ = 1000;
  AudioMixer mixer_{dir_, [this] { return now_ms_.load(); }};
  std::size_t threads_before_ = 0;
};

// With audio off the game only loads its sounds: no device, no thread.
TEST_F(AudioMixerTest, LoadingOpensNoDevice) {
  EXPECT_TRUE(mixer_.load("click.wav"));
  EXPECT_TRUE(mixer_.load("tune_a.wav"));
  EXPECT_FALSE(mixer_.load("missing.wav"));
  mixer_.play("missing.wav");
  EXPECT_EQ(mixer_.status().device, State::Closed);
  EXPECT_EQ(thread_count(), threads_before_);
}

TEST_F(AudioMixerTest, SoundsOverlapAndAFullMixerTakesTheOldestVoice) {
  mixer_.play("tune_a.wav");
  mixer_.play("tune_b.wav");
  ASSERT_EQ(mixer_.status().device, State::Open);
  EXPECT_EQ(mixer_.status().voices, 2u);
  wait_for_a_whole_buffer();
  EXPECT_EQ(mixer_.status().voices, 2u) << "mixing one sound must not end the other";
  for (std::size_t i = 0; i < AudioMixer::kVoices; ++i) mixer_.play("tune_a.wav");
  EXPECT_EQ(mixer_.status().voices, AudioMixer::kVoices);
}

// The silence before a close starts when the last voice ends and starts again with every
// play; the closing worker and SDL's audio thread both end, and the next play reopens.
TEST_F(AudioMixerTest, ClosesAfterSilenceLeavingNoThreadAndReopens) {
  mixer_.play("click.wav");
  wait_for_silence();  // since 1000 ms
  ASSERT_GT(thread_count(), threads_before_) << "SDL's audio thread should be running";
  now_ms_ = 1000 + AudioMixer::kCloseAfterSilenceMs - 1;
  wait_for_a_whole_buffer();
  ASSERT_EQ(mixer_.status().device, State::Open);

  mixer_.play("click.wav");
  wait_for_silence();  // since 3999 ms: the first silence no longer counts
  now_ms_ = 3999 + AudioMixer::kCloseAfterSilenceMs - 1;
  wait_for_a_whole_buffer();
  ASSERT_EQ(mixer_.status().device, State::Open);

  now_ms_ = now_ms_ + 1;
  ASSERT_TRUE(mixer_.wait_until([](const Status& s) { return s.device == State::Closed; }));
  EXPECT_EQ(thread_count(), threads_before_);

  mixer_.play("tune_a.wav");
  EXPECT_EQ(mixer_.status().device, State::Open);
  EXPECT_EQ(mixer_.status().voices, 1u);
}

TEST_F(AudioMixerTest, NoCloseWhileASoundPlays) {
  mixer_.play("tune_a.wav");
  wait_for_a_whole_buffer();  // a mixer that counted this as silence would count from 1000
  now_ms_ = 1000 + 10 * AudioMixer::kCloseAfterSilenceMs;
  wait_for_a_whole_buffer();
  EXPECT_EQ(mixer_.status().device, State::Open);
  EXPECT_EQ(mixer_.status().voices, 1u);
}

// Quitting mid-sound leaves the device open to the process's end, but paused: its callback
// must never again read the sounds and voices that went with the mixer.
TEST_F(AudioMixerTest, QuittingWhileASoundPlaysPausesTheDevice) {
  {
    AudioMixer quitting(dir_);
    quitting.play("tune_a.wav");
    ASSERT_EQ(quitting.status().voices, 1u);
  }
  SDL_AudioDeviceID left_open = 0;  // the one open, as the dummy driver opens no more
  for (SDL_AudioDeviceID id = 1; id <= 16; ++id) {
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) left_open = id;
  }
  ASSERT_NE(left_open, 0u);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(left_open), SDL_AUDIO_PAUSED);
  SDL_CloseAudioDevice(left_open);  // as the process's end would
}

// The volume is what the device is given: SDL's disk driver writes the mix to a file, which
// holds the tone at the square of the volume's share. At 0 no device opens at all.
TEST(AudioMixerVolume, ScalesEverySoundAndAtZeroOpensNoDevice) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0 && std::string_view(SDL_GetCurrentAudioDriver()) != "disk") {
    GTEST_SKIP() << "SDL's audio was started on another driver in this process";
  }
  const fs::path dir = test_support::fresh_temp_dir("memory-run-volume");
  write_wav(dir / "tune.wav", 1000);
  setenv("SDL_DISKAUDIOFILE", (dir / "mix.raw").c_str(), 1);
  AudioMixer mixer(dir);
  mixer.set_volume(0);
  mixer.play("tune.wav");
  EXPECT_EQ(mixer.status().device, State::Closed);

  mixer.set_volume(50);
  mixer.play("tune.wav");
  ASSERT_EQ(mixer.status().device, State::Open);
  ASSERT_TRUE(mixer.wait_until([](const Status& s) { return s.callbacks >= 3; }));
  std::ifstream raw(dir / "mix.raw", std::ios::binary);
  float loudest = 0;
  for (float sample = 0; raw.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    loudest = std::max(loudest, std::abs(sample));
  }
  const float tone = 1000.0f / 32768.0f;  // write_wav's level
  EXPECT_NEAR(loudest, 0.25f * tone, 0.01f * tone);
  fs::remove_all(dir);
}

// Loading a sound needs no device: what lies at a sound's name decides, and loading
// returns at once whatever it is.
TEST(AudioMixer, OnlyARegularWavFileLoads) {
  const fs::path assets = MEMORY_RUN_TEST_ASSETS;
  const fs::path root = test_support::fresh_temp_dir("memory-run-sounds");
  fs::create_directories(root / "sounds");
  fs::copy_file(assets / "sounds/flip.wav", root / "sounds/flip.wav");
  ASSERT_EQ(mkfifo((root / "sounds/fifo.wav").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", root / "sounds/zero.wav");
  std::ofstream(root / "sounds/text.wav") << "not a sound";
  AudioMixer mixer(root);
  test_support::CapturedDiagnostics diagnostics;
  EXPECT_TRUE(mixer.load("sounds/flip.wav"));
  EXPECT_FALSE(mixer.load("sounds/fifo.wav"));
  EXPECT_FALSE(mixer.load("sounds/zero.wav"));
  EXPECT_FALSE(mixer.load("sounds/text.wav"));
  EXPECT_FALSE(mixer.load("sounds/fifo.wav"));  // told once
  const std::string told = diagnostics.take();
  EXPECT_EQ(told.substr(0, told.find("memory-run: cannot load sound sounds/text.wav: ")),
            "memory-run: cannot load sound sounds/fifo.wav: not a regular file\n"
            "memory-run: cannot load sound sounds/zero.wav: not a regular file\n");
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 3) << told;
  fs::remove_all(root);
}

}  // namespace
}  // namespace platform::sdl
