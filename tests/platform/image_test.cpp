/*
 * Tests when a picture's path is checked and what the picture adds to a draw list and to its
 * description. The first test watches the paths a recording screen collects; the second calls draw
 * and describe directly, with no screen.
 */
#include "platform/core/image.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/core/screen.h"
#include "support/asset_recording_screen.h"

namespace platform {
namespace {

TEST(Image, IsDecodedOnceItCanBeAndAgainForEachNewPath) {
  test_support::AssetRecordingScreen recording;
  auto& checked = recording.checked;
  auto& screen = recording.screen;

  auto image = std::make_unique<Image>("Face", Vec2{80, 120});
  image->set_path("cards/1.png");
  EXPECT_TRUE(checked.empty());  // no backend to ask yet
  // The screen owns the picture from here, so the test goes on with the returned reference. The
  // cast holds because the child is the Image just handed over.
  auto& added = static_cast<Image&>(screen.add_child(std::move(image)));
  EXPECT_EQ(checked, std::vector<std::string>{"cards/1.png"});
  added.set_path("cards/2.png");
  EXPECT_EQ(checked, (std::vector<std::string>{"cards/1.png", "cards/2.png"}));
}

TEST(Image, DrawsItsFileFillingItsSizeOrNothingWithoutOne) {
  Image image("Face", {80, 120});
  DrawList out;
  image.draw(out, Transform{{4, 8}, {0.5, 1}, 0.75});
  EXPECT_TRUE(out.commands.empty());
  image.set_path("cards/1.png");
  image.draw(out, Transform{{4, 8}, {0.5, 1}, 0.75});
  ASSERT_EQ(out.commands.size(), 1u);
  const auto& drawn = std::get<DrawImage>(out.commands[0]);
  EXPECT_EQ(drawn.path, "cards/1.png");
  EXPECT_EQ((Vec2{drawn.rect.x, drawn.rect.y}), (Vec2{4, 8}));
  // The size is scaled on each axis: 80 * 0.5 = 40 and 120 * 1 = 120.
  EXPECT_EQ((Vec2{drawn.rect.w, drawn.rect.h}), (Vec2{40, 120}));
  EXPECT_EQ(drawn.alpha, 0.75);

  Json described;
  image.describe(described);
  EXPECT_EQ(described["image"], "cards/1.png");
}

}  // namespace
}  // namespace platform
