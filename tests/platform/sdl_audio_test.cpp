// Loading a sound needs no device: what lies at a sound's name decides, and loading
// returns at once whatever it is.
#include "platform/backends/sdl/sdl_audio.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = MEMORY_RUN_TEST_ASSETS;

TEST(AudioMixer, OnlyARegularWavFileLoads) {
  const fs::path root = test_support::fresh_temp_dir("memory-run-sounds");
  fs::create_directories(root / "sounds");
  fs::copy_file(kAssets / "sounds/flip.wav", root / "sounds/flip.wav");
  ASSERT_EQ(mkfifo((root / "sounds/fifo.wav").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", root / "sounds/zero.wav");
  std::ofstream(root / "sounds/text.wav") << "not a sound";
  AudioMixer mixer(root);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(mixer.load("sounds/flip.wav"));
  EXPECT_FALSE(mixer.load("sounds/fifo.wav"));
  EXPECT_FALSE(mixer.load("sounds/zero.wav"));
  EXPECT_FALSE(mixer.load("sounds/text.wav"));
  EXPECT_FALSE(mixer.load("sounds/fifo.wav"));  // told once
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(told.substr(0, told.find("memory-run: cannot load sound sounds/text.wav: ")),
            "memory-run: cannot load sound sounds/fifo.wav: not a regular file\n"
            "memory-run: cannot load sound sounds/zero.wav: not a regular file\n");
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 3) << told;
  fs::remove_all(root);
}

}  // namespace
}  // namespace platform::sdl
