// The screens' backdrop and icon paths name files the build really generated.
#include "Game_world/scripts/artwork.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace game {
namespace {

// Gathers the fixed artwork constants and one backdrop path for each of five map names, then looks
// for every one as a regular file under the test asset folder.
TEST(Artwork, EveryPathTheScreensUseWasGenerated) {
  const std::filesystem::path assets(MEMORY_RUN_TEST_ASSETS);
  std::vector<std::string> paths{artwork::kMenuBackdrop, artwork::kPauseIcon, artwork::kAddTimeIcon,
                                 artwork::kFreezeIcon,   artwork::kEyeIcon,   artwork::kChevronLeft,
                                 artwork::kChevronRight};
  for (const char* map : {"forest", "lava", "water", "ice", "air"}) {
    paths.push_back(artwork::backdrop_path(map));
  }
  for (const std::string& path : paths) {
    // An expectation, not an assertion, so one run names every absent path.
    EXPECT_TRUE(std::filesystem::is_regular_file(assets / path)) << path;
  }
}

}  // namespace
}  // namespace game
