/*
 * Tests a backend through the two callbacks its constructor takes: one answers for an asset path
 * with an error text, the other receives a draw list, a size and a file name. Results are read
 * back from return values, captured stderr and what the second callback recorded.
 */
#include "platform/backends/headless/headless_backend.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <set>
#include <string>

namespace platform {
namespace {

TEST(HeadlessBackend, AMissingAssetIsRefusedAndToldOnce) {
  const std::set<std::string> present{"cards/back.png", "sounds/flip.wav"};
  HeadlessBackend backend({800, 600}, {}, [&](const std::string& path) -> std::string {
    // An empty answer means the asset loads; other text is the reason printed after its path.
    return present.contains(path) ? "" : "No such file or directory";
  });
  testing::internal::CaptureStderr();
  EXPECT_TRUE(backend.preload_image("cards/back.png"));
  EXPECT_TRUE(backend.load_sound("sounds/flip.wav"));
  EXPECT_FALSE(backend.preload_image("cards/gone.png"));
  // Asking again still fails, but adds no second line to the captured output.
  EXPECT_FALSE(backend.preload_image("cards/gone.png"));
  EXPECT_FALSE(backend.load_sound("sounds/gone.wav"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "memory-run: cannot load image cards/gone.png: No such file or directory\n"
            "memory-run: cannot load sound sounds/gone.wav: No such file or directory\n");
}

TEST(HeadlessBackend, WithoutAFileCheckEveryAssetLoads) {
  HeadlessBackend backend;
  EXPECT_TRUE(backend.preload_image("anything.png"));
  EXPECT_TRUE(backend.load_sound("anything.wav"));
}

TEST(HeadlessBackend, ScreenshotsGoThroughTheRasterizerAtTheViewportSize) {
  // Without a rasterizer nothing can write the picture, so the call reports failure.
  EXPECT_FALSE(HeadlessBackend().screenshot({}, "/tmp/unused.png"));
  Vec2 drawn_size;
  std::string drawn_file;
  HeadlessBackend backend({320, 200}, [&](const DrawList&, Vec2 size, const std::string& file,
                                          const std::vector<std::string>&) {
    drawn_size = size;
    drawn_file = file;
    return true;
  });
  backend.set_viewport({640, 480});
  EXPECT_TRUE(backend.screenshot({}, "shot.png"));
  EXPECT_EQ(drawn_size, (Vec2{640, 480}));
  EXPECT_EQ(drawn_file, "shot.png");
}

// Hours of play hear millions of sounds: the backend keeps a count, not each of them.
TEST(HeadlessBackend, SoundsPlayedAgainAndAgainHoldNoMemory) {
  HeadlessBackend backend;
  // One play before the first reading keeps one-time allocations out of the measurement.
  backend.play_sound("sounds/warm-up-the-allocator.wav");
  const std::size_t before = mallinfo2().uordblks;
  for (int i = 0; i < 100000; ++i)
    backend.play_sound("sounds/cards/flip-" + std::to_string(i % 7) + ".wav");
  const std::size_t after = mallinfo2().uordblks;
  // 4096 bytes over 100000 plays is less than one byte a sound.
  EXPECT_LT(after, before + 4096) << "bytes in use grew from " << before << " to " << after;
  EXPECT_EQ(backend.played_count(), 100001u);
  // The last i is 99999, and 99999 % 7 is 4.
  EXPECT_EQ(backend.last_played(), "sounds/cards/flip-4.wav");
}

}  // namespace
}  // namespace platform
