// The software rasterizer behind headless screenshots: frames are drawn to a PNG and read
// back, so these checks see exactly what a scripted screenshot would show.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/backends/sdl/png_file.h"
#include "platform/backends/sdl/sdl_handles.h"
#include "platform/backends/sdl/sdl_window.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kPlaceholder{255, 0, 255, 255};

::testing::AssertionResult colour_near(Color actual, Color expected, int tolerance = 3) {
  const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    return ::testing::AssertionFailure()
           << "got (" << +actual.r << "," << +actual.g << "," << +actual.b << "," << +actual.a
           << "), want (" << +expected.r << "," << +expected.g << "," << +expected.b << ","
           << +expected.a << ")";
  }
  return ::testing::AssertionSuccess();
}

// Each test gets its own asset root, which also gives it a fresh rasterizer cache.
class SoftwareRaster : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("memory-run-raster-" + std::to_string(getpid()) + "-" + test->name());
    fs::create_directories(root_ / "cards");
    PixelImage blue{4, 4, std::vector<Color>(16, kBlue)};
    ASSERT_TRUE(write_png(blue, (root_ / "cards/blue.png").string()));
  }
  void TearDown() override { fs::remove_all(root_); }

  PixelImage render(const DrawList& frame, Vec2 size = {200, 100}, double scale = 1) {
    const std::string file = (root_ / "shot.png").string();
    EXPECT_TRUE(write_png_software(frame, size, root_, file, scale));
    auto image = read_image(file);
    EXPECT_TRUE(image.has_value());
    return image.value_or(PixelImage{});
  }

  static DrawList black_frame() { return DrawList{kBlack, {}}; }

  fs::path root_;
};

TEST_F(SoftwareRaster, RectFillsExactlyItsPixels) {
  DrawList frame = black_frame();
  frame.commands.push_back(DrawRect{{10, 10, 40, 30}, {200, 30, 40, 255}});
  const PixelImage image = render(frame);
  ASSERT_EQ(image.width, 200);
  ASSERT_EQ(image.height, 100);
  for (auto [x, y] : {std::pair{10, 10}, {49, 10}, {10, 39}, {49, 39}, {30, 25}}) {
    EXPECT_TRUE(colour_near(image.at(x, y), {200, 30, 40, 255})) << x << "," << y;
  }
  for (auto [x, y] : {std::pair{9, 10}, {50, 10}, {10, 9}, {10, 40}}) {
    EXPECT_TRUE(colour_near(image.at(x, y), kBlack)) << x << "," << y;
  }
}

// A rounded rect drawn from overlapping pieces would blend some pixels twice.
TEST_F(SoftwareRaster, RoundedTranslucentRectCutsCornersAndBlendsOnce) {
  DrawList frame = black_frame();
  frame.commands.push_back(DrawRect{{60, 10, 40, 40}, {255, 255, 255, 128}, 12});
  const PixelImage image = render(frame);
  EXPECT_TRUE(colour_near(image.at(60, 10), kBlack));
  EXPECT_TRUE(colour_near(image.at(99, 49), kBlack));
  EXPECT_TRUE(colour_near(image.at(80, 30), {128, 128, 128, 255}));
  for (int y = 10; y < 50; ++y) {
    for (int x = 60; x < 100; ++x) {
      const Color c = image.at(x, y);
      if (c.r != 0) {
        ASSERT_TRUE(colour_near(c, image.at(80, 30), 0)) << x << "," << y;
      }
    }
  }
}

TEST_F(SoftwareRaster, ImageIsScaledIntoItsRectWithItsAlpha) {
  DrawList frame = black_frame();
  frame.commands.push_back(DrawImage{"cards/blue.png", {10, 10, 60, 40}, 1.0});
  frame.commands.push_back(DrawImage{"cards/blue.png", {100, 10, 60, 40}, 0.5});
  const PixelImage image = render(frame);
  EXPECT_TRUE(colour_near(image.at(12, 12), kBlue));
  EXPECT_TRUE(colour_near(image.at(67, 47), kBlue));
  EXPECT_TRUE(colour_near(image.at(130, 30), {0, 0, 128, 255}));
  EXPECT_TRUE(colour_near(image.at(80, 30), kBlack));
}

// The tinted and the plain picture are kept apart: one frame shows both.
TEST_F(SoftwareRaster, ATintMultipliesTheImagesColours) {
  DrawList frame = black_frame();
  frame.commands.push_back(DrawImage{"cards/blue.png", {10, 10, 60, 40}, 1.0, {255, 255, 128}});
  frame.commands.push_back(DrawImage{"cards/blue.png", {100, 10, 60, 40}, 1.0});
  const PixelImage image = render(frame);
  EXPECT_TRUE(colour_near(image.at(30, 30), {0, 0, 128, 255}));
  EXPECT_TRUE(colour_near(image.at(130, 30), kBlue));
}

// A JPEG decodes to 24-bit pixels, which the backend widens and tints itself: each channel
// must land in its own place, multiplied by its own part of the tint.
TEST_F(SoftwareRaster, AJpegIsDrawnInItsOwnColoursAndTinted) {
  const SurfacePtr flat{SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24)};
  ASSERT_TRUE(flat);
  SDL_FillRect(flat.get(), nullptr, SDL_MapRGB(flat->format, 200, 100, 50));
  ASSERT_EQ(IMG_SaveJPG(flat.get(), (root_ / "cards/flat.jpg").string().c_str(), 100), 0);
  DrawList frame = black_frame();
  frame.commands.push_back(DrawImage{"cards/flat.jpg", {10, 10, 60, 40}, 1.0});
  frame.commands.push_back(DrawImage{"cards/flat.jpg", {100, 10, 60, 40}, 1.0, {128, 255, 51}});
  const PixelImage image = render(frame);
  EXPECT_TRUE(colour_near(image.at(30, 30), {200, 100, 50, 255}));
  EXPECT_TRUE(colour_near(image.at(130, 30), {100, 100, 10, 255}));
}

TEST_F(SoftwareRaster, MissingImageDrawsPlaceholderAndIsToldOnce) {
  DrawList frame = black_frame();
  frame.commands.push_back(DrawImage{"cards/missing.png", {40, 20, 60, 60}, 1.0});
  ::testing::internal::CaptureStderr();
  const PixelImage first = render(frame);
  render(frame);
  const std::string told = ::testing::internal::GetCapturedStderr();
  // Off the placeholder's diagonals.
  EXPECT_TRUE(colour_near(first.at(70, 25), kPlaceholder));
  const std::string line = "memory-run: cannot load image cards/missing.png";
  const auto at = told.find(line);
  ASSERT_NE(at, std::string::npos) << told;
  EXPECT_EQ(told.find(line, at + 1), std::string::npos) << told;
}

// Textures belong to one renderer; a new size makes a new one, and images must follow.
TEST_F(SoftwareRaster, NewSizeRedrawsImagesAfterRendererChange) {
  DrawList frame = black_frame();
  frame.commands.push_back(DrawImage{"cards/blue.png", {0, 0, 32, 32}, 1.0});
  render(frame, {200, 100});
  const PixelImage small = render(frame, {64, 48});
  ASSERT_EQ(small.width, 64);
  ASSERT_EQ(small.height, 48);
  EXPECT_TRUE(colour_near(small.at(16, 16), kBlue));
}

// The caller tells the failure, with its reason taken from errno.
TEST_F(SoftwareRaster, UnwritableFileIsRefused) {
  errno = 0;
  EXPECT_FALSE(write_png_software(black_frame(), {32, 32}, root_,
                                  (root_ / "no-such-dir/shot.png").string()));
  EXPECT_EQ(errno, ENOENT);
}

// A command that paints every pixel opaquely lets the clear and all before it go undrawn;
// anything less must leave what lies beneath showing. The clear is green and the surface
// starts black, so a wrongly skipped clear shows as black.
TEST_F(SoftwareRaster, OnlyAWholeOpaqueCoverHidesWhatIsBeneath) {
  const SurfacePtr flat{SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24)};
  ASSERT_TRUE(flat);
  SDL_FillRect(flat.get(), nullptr, SDL_MapRGB(flat->format, 200, 100, 50));
  ASSERT_EQ(IMG_SaveJPG(flat.get(), (root_ / "cards/flat.jpg").string().c_str(), 100), 0);
  constexpr Color kGreen{0, 200, 0, 255};
  const Rect whole{0, 0, 200, 100};
  struct Case {
    const char* name;
    DrawCommand cover;
    Color at_corner;  // pixel (0, 0)
  };
  const Case cases[] = {
      {"opaque rect", DrawRect{whole, {255, 0, 0, 255}}, {255, 0, 0, 255}},
      {"opaque picture", DrawImage{"cards/flat.jpg", whole, 1.0}, {200, 100, 50, 255}},
      {"translucent rect", DrawRect{whole, {255, 0, 0, 128}}, {128, 100, 0, 255}},
      {"rounded rect", DrawRect{whole, {255, 0, 0, 255}, 20}, kGreen},
      {"faded picture", DrawImage{"cards/flat.jpg", whole, 0.5}, {100, 150, 25, 255}},
      {"picture with alpha", DrawImage{"cards/blue.png", whole, 1.0}, kBlue},
      {"rect short of the edge", DrawRect{{1, 0, 199, 100}, {255, 0, 0, 255}}, kGreen},
  };
  for (const Case& c : cases) {
    DrawList frame{kGreen, {c.cover}};
    const PixelImage image = render(frame);
    EXPECT_TRUE(colour_near(image.at(0, 0), c.at_corner, 4)) << c.name;
  }
  // What lies under a whole cover is never seen, in a whole redraw or a clipped one.
  DrawList covered{
      kGreen,
      {DrawRect{{0, 0, 50, 50}, {0, 0, 255, 255}}, DrawImage{"cards/flat.jpg", whole, 1.0},
       DrawRect{{0, 0, 20, 20}, {255, 255, 255, 255}}}};
  const PixelImage image = render(covered);
  EXPECT_TRUE(colour_near(image.at(30, 30), {200, 100, 50, 255}));
  EXPECT_TRUE(colour_near(image.at(10, 10), {255, 255, 255, 255}));
}

struct Ink {
  int left = 1 << 30;
  int right = -1;
  int top = 1 << 30;
  int bottom = -1;
};

Ink ink_of(const PixelImage& image) {
  Ink ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).r < 128) continue;
      ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y),
             std::max(ink.bottom, y)};
    }
  }
  return ink;
}

struct AlignCase {
  const char* name;
  TextAlign align;
  Rect box;
  int min_left;  // where the ink may start
  int max_left;
  double centre_x;  // where its middle should be, when centred

  friend void PrintTo(const AlignCase& c, std::ostream* out) { *out << c.name; }
};

class TextPlacement : public SoftwareRaster, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextPlacement, InkSitsWhereTheAlignmentPutsIt) {
  const AlignCase& c = GetParam();
  DrawList frame = black_frame();
  frame.commands.push_back(DrawText{"HH", c.box, 24, {255, 255, 255, 255}, c.align});
  const Ink ink = ink_of(render(frame));
  ASSERT_GE(ink.right, 0) << "no text drawn: is a sans-serif font installed?";
  EXPECT_GE(ink.left, c.min_left);
  EXPECT_LE(ink.left, c.max_left);
  if (c.align == TextAlign::Centre) {
    EXPECT_NEAR((ink.left + ink.right) / 2.0, c.centre_x, 3);
  }
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, c.box.y + c.box.h / 2, 4);
  EXPECT_GE(ink.top, c.box.y);
  EXPECT_LT(ink.bottom, c.box.y + c.box.h);
}

// On a display of two pixels per window pixel the frame fills twice the pixels each way,
// and a text is rendered at twice its size rather than stretched: its ink doubles too.
TEST_F(SoftwareRaster, AScaledFrameDoublesEveryPlaceAndEveryTextSize) {
  DrawList frame = black_frame();
  frame.commands.push_back(DrawRect{{10, 10, 40, 30}, {200, 30, 40, 255}});
  const PixelImage image = render(frame, {200, 100}, 2);
  ASSERT_EQ(image.width, 400);
  ASSERT_EQ(image.height, 200);
  EXPECT_TRUE(colour_near(image.at(20, 20), {200, 30, 40, 255}));
  EXPECT_TRUE(colour_near(image.at(99, 79), {200, 30, 40, 255}));
  EXPECT_TRUE(colour_near(image.at(100, 80), kBlack));
  EXPECT_TRUE(colour_near(image.at(19, 19), kBlack));

  DrawList text = black_frame();
  text.commands.push_back(DrawText{"HH", {0, 30, 200, 40}, 24, {255, 255, 255, 255}});
  const Ink once = ink_of(render(text));
  const Ink twice = ink_of(render(text, {200, 100}, 2));
  ASSERT_GE(once.right, 0) << "no text drawn: is a sans-serif font installed?";
  EXPECT_NEAR(twice.bottom - twice.top + 1, 2 * (once.bottom - once.top + 1), 3);
  EXPECT_NEAR(twice.right - twice.left + 1, 2 * (once.right - once.left + 1), 4);
}

INSTANTIATE_TEST_SUITE_P(
    SoftwareRaster, TextPlacement,
    ::testing::Values(
        AlignCase{"LeftStartsAtTheBox", TextAlign::Left, {20, 30, 160, 40}, 20, 25, 0},
        AlignCase{"CentredInWideBox", TextAlign::Centre, {0, 30, 200, 40}, 60, 99, 100},
        AlignCase{"CentredInOffsetBox", TextAlign::Centre, {100, 0, 60, 100}, 100, 129, 130}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::sdl
