/*
 * Checks that a SoundPlayer asks for its file when it is added to a screen, and that every play
 * leaves an event whether or not the file could be loaded. Both tests read the platform's event
 * list, and the first also reads what the backend played.
 */
#include "platform/core/sound_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/core/screen.h"
#include "support/asset_recording_screen.h"
#include "support/captured_diagnostics.h"

namespace platform {
namespace {

TEST(SoundPlayer, LoadsOnJoiningAScreenAndRecordsEveryPlay) {
  test_support::AssetRecordingScreen recording;
  auto& checked = recording.checked;
  auto& screen = recording.screen;
  auto& board = screen.add<Element>("Board");
  auto& click = board.add<SoundPlayer>("Click", "sounds/click.wav");
  // Asserted before any play, so the request can only come from add.
  EXPECT_EQ(checked, std::vector<std::string>{"sounds/click.wav"});

  click.play();
  click.play();
  EXPECT_EQ(recording.platform.events().take(),
            (std::vector<std::string>{"sound Board/Click", "sound Board/Click"}));
  // Two plays reach the backend, yet the file was requested once.
  EXPECT_EQ(recording.backend.played_count(), 2u);
  EXPECT_EQ(recording.backend.last_played(), "sounds/click.wav");
}

TEST(SoundPlayer, AMissingSoundIsStillRecordedAsPlayed) {
  // The callback's text is the reason for refusing the file, and it ends the diagnostic below.
  HeadlessBackend backend({1280, 720}, {},
                          [](const std::string&) { return std::string("not a regular file"); });
  LinesInMemory out;
  Platform platform(backend, UserFiles("/nonexistent"), Random(1), out);
  Screen screen("test", platform);
  // Must exist before add, which is when the failed load is reported.
  test_support::CapturedDiagnostics diagnostics;
  auto& click = screen.add<SoundPlayer>("Click", "sounds/gone.wav");
  EXPECT_EQ(diagnostics.take(),
            "memory-run: cannot load sound sounds/gone.wav: not a regular file\n");
  click.play();
  EXPECT_EQ(platform.events().take(), std::vector<std::string>{"sound Click"});
}

}  // namespace
}  // namespace platform
