// The software rasterizer behind headless screenshots: frames are drawn to a PNG and read
// back, so these checks see exactly what a scripted screenshot would show.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <cstdio>

#include "platform/backends/sdl/pictures/image_cache.h"
#include "platform/backends/sdl/pictures/image_decode.h"
#include "platform/backends/sdl/pictures/png_file.h"
#include "platform/backends/sdl/sdl_handles.h"
#include "platform/backends/sdl/window/sdl_window.h"
#include "support/captured_diagnostics.h"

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

// A band: the middle and what lies beyond the rounded corners keep what was beneath, the
// band itself blends once per pixel, and its inner edge is rounded about the same corners.
TEST_F(SoftwareRaster, AStrokedRectPaintsOnlyItsBand) {
  DrawList frame = black_frame();
  frame.commands.push_back(DrawRect{{20, 10, 120, 80}, {255, 255, 255, 128}, 20, 6});
  const PixelImage image = render(frame);
  const Color band{128, 128, 128, 255};
  EXPECT_TRUE(colour_near(image.at(80, 50), kBlack)) << "the middle";
  EXPECT_TRUE(colour_near(image.at(20, 10), kBlack)) << "outside the rounded corner";
  EXPECT_TRUE(colour_near(image.at(80, 12), band)) << "the top of the band";
  EXPECT_TRUE(colour_near(image.at(22, 50), band)) << "its left side";
  EXPECT_TRUE(colour_near(image.at(80, 16), kBlack)) << "just inside the band";
  // The corner's band is as wide as the sides: on the diagonal, from the outer arc in.
  EXPECT_TRUE(colour_near(image.at(28, 18), band));
  EXPECT_TRUE(colour_near(image.at(34, 24), kBlack));
  for (int y = 10; y < 90; ++y) {
    for (int x = 20; x < 140; ++x) {
      const Color c = image.at(x, y);
      if (c.r != 0) {
        ASSERT_TRUE(colour_near(c, band, 0)) << x << "," << y;
      }
    }
  }
}

// A text's plate lies under it, its margin round the text as drawn, its ends round.
TEST_F(SoftwareRaster, ABackingPlateLiesUnderTheTextSizedToIt) {
  DrawList frame = black_frame();
  DrawText text{"HH", {0, 30, 200, 40}, 24, {255, 255, 255, 255}, TextAlign::Centre};
  text.backing = {0, 0, 200, 255};
  text.backing_margin = 6;
  frame.commands.push_back(text);
  const PixelImage image = render(frame);
  int left = image.width;
  int right = -1;
  int inked = 0;
  for (int x = 0; x < image.width; ++x) {
    const Color c = image.at(x, 50);
    if (c.b >= 200 && c.g < 250) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (c.r > 200) ++inked;
  }
  ASSERT_GE(right, 0) << "no plate drawn: is a sans-serif font installed?";
  EXPECT_GT(left, 40) << "sized to the text, not to its box";
  EXPECT_LT(right, 160);
  EXPECT_NEAR((left + right) / 2.0, 100, 3);
  EXPECT_GT(inked, 0) << "the text on top";
  EXPECT_TRUE(colour_near(image.at(left, 30), kBlack)) << "a round end";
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

// Two colours side by side, of an odd size so that rows and columns end inside a block of
// the JPEG's 8x8 (and 16x16 for colour) grid.
SurfacePtr halves(int width, int height, Color left, Color right) {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24)};
  if (!surface) return surface;
  SDL_Rect half{0, 0, width / 2, height};
  SDL_FillRect(surface.get(), &half, SDL_MapRGB(surface->format, left.r, left.g, left.b));
  half = {width / 2, 0, width - width / 2, height};
  SDL_FillRect(surface.get(), &half, SDL_MapRGB(surface->format, right.r, right.g, right.b));
  return surface;
}

std::string file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void put_file(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Each channel must land in its own place, row after row, multiplied by its own part of the
// tint; colours are compared a few pixels off the edge, where the JPEG blurs them.
TEST_F(SoftwareRaster, AJpegIsDrawnInItsOwnColoursAndTinted) {
  constexpr Color kLeft{200, 100, 50, 255};
  constexpr Color kRight{30, 160, 220, 255};
  const fs::path file = root_ / "cards/halves.JPG";  // the name's case does not matter
  ASSERT_EQ(IMG_SaveJPG(halves(37, 21, kLeft, kRight).get(), file.string().c_str(), 100), 0);
  DrawList frame = black_frame();
  frame.commands.push_back(DrawImage{"cards/halves.JPG", {10, 10, 37, 21}, 1.0});
  frame.commands.push_back(DrawImage{"cards/halves.JPG", {100, 10, 37, 21}, 1.0, {128, 255, 51}});
  const PixelImage image = render(frame);
  for (int y : {12, 20, 29}) {
    EXPECT_TRUE(colour_near(image.at(12, y), kLeft, 6)) << y;
    EXPECT_TRUE(colour_near(image.at(44, y), kRight, 6)) << y;
    EXPECT_TRUE(colour_near(image.at(102, y), {100, 100, 10, 255}, 6)) << y;
    EXPECT_TRUE(colour_near(image.at(134, y), {15, 160, 44, 255}, 6)) << y;
  }
  EXPECT_TRUE(colour_near(image.at(48, 20), kBlack));

  const auto read = read_image(file.string());
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->width, 37);
  ASSERT_EQ(read->height, 21);
  EXPECT_TRUE(colour_near(read->at(2, 20), kLeft, 6));
  EXPECT_TRUE(colour_near(read->at(34, 0), kRight, 6));
}

// What write_png wrote comes back exactly, alpha and all, and is drawn pixel for pixel.
TEST_F(SoftwareRaster, APngReadsBackExactlyAndIsDrawnPixelForPixel) {
  const PixelImage art{3,
                       2,
                       {{255, 0, 0, 255},
                        {0, 255, 0, 255},
                        {0, 0, 255, 255},
                        {255, 255, 255, 128},
                        {10, 20, 30, 255},
                        {90, 90, 90, 0}}};
  ASSERT_TRUE(write_png(art, (root_ / "cards/art.png").string()));
  const auto read = read_image((root_ / "cards/art.png").string());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->height, 2);
  EXPECT_EQ(read->pixels, art.pixels);

  DrawList frame = black_frame();
  frame.commands.push_back(DrawImage{"cards/art.png", {10, 10, 3, 2}, 1.0});
  const PixelImage image = render(frame);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Color c = art.at(x, y);
      const auto over_black = [&](std::uint8_t v) {
        return static_cast<std::uint8_t>(v * c.a / 255);
      };
      EXPECT_TRUE(colour_near(image.at(10 + x, 10 + y),
                              {over_black(c.r), over_black(c.g), over_black(c.b), 255}))
          << x << "," << y;
    }
  }
}

// Packed pixels are Native's colour bytes without the alpha byte, tinted alike; a picture
// with alpha, or one shrunk after decoding, comes in Native instead.
TEST_F(SoftwareRaster, PackedPixelsAreNativeWithoutTheirAlpha) {
  const PixelImage clear{2, 1, {{255, 0, 0, 255}, {0, 255, 0, 128}}};
  ASSERT_TRUE(write_png(clear, (root_ / "clear.png").string()));
  // A PNG without an alpha channel, as an opaque picture is saved.
  const SurfacePtr rgb{SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24)};
  ASSERT_TRUE(rgb);
  for (int i = 0; i < rgb->pitch * rgb->h; ++i) static_cast<Uint8*>(rgb->pixels)[i] = i * 17 % 256;
  ASSERT_EQ(IMG_SavePNG(rgb.get(), (root_ / "opaque.png").string().c_str()), 0);
  ASSERT_EQ(IMG_SaveJPG(halves(37, 21, {200, 100, 50, 255}, {30, 160, 220, 255}).get(),
                        (root_ / "halves.jpg").string().c_str(), 90),
            0);
  struct Case {
    const char* file;
    Color tint;
    DrawnSize drawn;
    bool packs;
  };
  const Case cases[] = {
      {"opaque.png", {255, 255, 255, 255}, {}, true},
      {"opaque.png", {128, 255, 51, 255}, {}, true},
      {"halves.jpg", {255, 255, 255, 255}, {}, true},
      {"halves.jpg", {128, 255, 51, 255}, {}, true},
      {"halves.jpg", {255, 255, 255, 255}, {5, 3, true}, true},  // in eighths, not shrunk
      {"clear.png", {255, 255, 255, 255}, {}, false},
      {"halves.jpg", {255, 255, 255, 255}, {4, 2}, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.file) + " at " + std::to_string(each.drawn.width));
    std::vector<unsigned char> bytes;
    std::string error;
    ASSERT_TRUE(read_file((root_ / each.file).string(), bytes, error));
    const auto decode = [&](PixelLayout asked, std::vector<unsigned char>& pixels) {
      PixelLayout given = asked;
      const auto rows_for = [&](const ImageShape& shape, PixelLayout layout) -> PixelRows {
        given = layout;
        const int pitch = shape.width * bytes_per_pixel(layout);
        pixels.resize(static_cast<std::size_t>(pitch) * shape.height);
        return {pixels.data(), pitch};
      };
      EXPECT_TRUE(decode_image(bytes, asked, each.tint, rows_for, error, each.drawn)) << error;
      return given;
    };
    std::vector<unsigned char> packed;
    std::vector<unsigned char> native;
    ASSERT_EQ(decode(PixelLayout::Native, native), PixelLayout::Native);
    const PixelLayout given = decode(PixelLayout::Packed, packed);
    ASSERT_EQ(given, each.packs ? PixelLayout::Packed : PixelLayout::Native);
    if (!each.packs) {
      EXPECT_EQ(packed, native);
      continue;
    }
    ASSERT_EQ(native.size() / 4, packed.size() / 3);
    const int colour = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0 : 1;  // where Native's colours start
    for (std::size_t i = 0; i < packed.size() / 3; ++i) {
      for (int c = 0; c < 3; ++c) ASSERT_EQ(packed[i * 3 + c], native[i * 4 + colour + c]) << i;
    }
  }
}

// Damaged pictures, as a disk or a download leaves them, made from good ones.
struct GoodFiles {
  std::string jpeg;
  std::string png;
};

// The four bytes of a PNG chunk's CRC, over its type and data.
std::string crc_of(const std::string& type_and_data) {
  const auto crc =
      static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(type_and_data.data()),
                                       static_cast<uInt>(type_and_data.size())));
  return {static_cast<char>(crc >> 24), static_cast<char>(crc >> 16), static_cast<char>(crc >> 8),
          static_cast<char>(crc)};
}

std::string with_size(std::string bytes, std::size_t width_at, std::size_t height_at,
                      int bytes_each, std::uint32_t size) {
  for (std::size_t at : {width_at, height_at}) {
    for (int i = 0; i < bytes_each; ++i)
      bytes[at + static_cast<std::size_t>(i)] =
          static_cast<char>(size >> (8 * (bytes_each - 1 - i)));
  }
  return bytes;
}

struct BadFileCase {
  const char* name;
  const char* path;
  std::string (*bytes)(const GoodFiles&);
  const char* reason = "";  // part of the reason told, where it shows which check caught it

  friend void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }
};

class BadImageFile : public SoftwareRaster, public ::testing::WithParamInterface<BadFileCase> {};

// One line, the placeholder where the picture would be, no crash; and the failure is
// remembered, so a second frame neither reads the file again nor tells it again.
TEST_P(BadImageFile, IsToldOnceAndDrawsThePlaceholder) {
  const BadFileCase& c = GetParam();
  ASSERT_EQ(IMG_SaveJPG(halves(40, 24, kBlue, kBlack).get(),
                        (root_ / "cards/good.jpg").string().c_str(), 90),
            0);
  const GoodFiles good{file_bytes(root_ / "cards/good.jpg"), file_bytes(root_ / "cards/blue.png")};
  ASSERT_GT(good.jpeg.size(), 200u);
  put_file(root_ / c.path, c.bytes(good));
  DrawList frame = black_frame();
  frame.commands.push_back(DrawImage{c.path, {40, 20, 60, 60}, 1.0});
  test_support::CapturedDiagnostics diagnostics;
  const PixelImage first = render(frame);
  const PixelImage second = render(frame);
  const std::string told = diagnostics.take();
  EXPECT_TRUE(colour_near(first.at(70, 25), kPlaceholder));
  EXPECT_TRUE(colour_near(second.at(70, 25), kPlaceholder));
  const std::string start = "memory-run: cannot load image " + std::string(c.path) + ": ";
  EXPECT_EQ(told.rfind(start, 0), 0u) << told;
  EXPECT_GT(told.size(), start.size() + 1) << "no reason given: " << told;
  EXPECT_NE(told.find(c.reason, start.size()), std::string::npos) << told;
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
}

INSTANTIATE_TEST_SUITE_P(
    SoftwareRaster, BadImageFile,
    ::testing::Values(
        BadFileCase{"Empty", "cards/empty.png", [](const GoodFiles&) { return std::string(); },
                    "empty"},
        BadFileCase{"TruncatedJpeg", "cards/cut.jpg",
                    [](const GoodFiles& g) { return g.jpeg.substr(0, g.jpeg.size() / 2); },
                    "Premature end"},
        BadFileCase{"TruncatedPng", "cards/cut.png",
                    [](const GoodFiles& g) { return g.png.substr(0, g.png.size() - 20); }},
        BadFileCase{"Garbage", "cards/noise.png",
                    [](const GoodFiles&) { return std::string(300, '\x5a'); }},
        BadFileCase{"JpegStartThenGarbage", "cards/noise.jpg",
                    [](const GoodFiles&) { return "\xff\xd8\xff" + std::string(300, '\x5a'); }},
        BadFileCase{"JpegDeclaring60000x60000", "cards/huge.jpg",
                    [](const GoodFiles& g) {
                      // Baseline frame header: marker, length, precision, height, width.
                      const std::size_t frame = g.jpeg.find("\xff\xc0");
                      return with_size(g.jpeg, frame + 7, frame + 5, 2, 60000);
                    },
                    "60000x60000"},
        BadFileCase{"PngDeclaring60000x60000", "cards/huge.png",
                    [](const GoodFiles& g) {
                      // Signature, then IHDR's length and type, width, height; its CRC mended.
                      std::string bytes = with_size(g.png, 16, 20, 4, 60000);
                      return bytes.replace(29, 4, crc_of(bytes.substr(12, 17)));
                    },
                    "60000x60000"},
        BadFileCase{"PngWithBadCrc", "cards/crc.png",
                    [](const GoodFiles& g) {
                      std::string bytes = g.png;
                      bytes[29] ^= 0x01;  // the header chunk's CRC
                      return bytes;
                    },
                    "CRC"},
        BadFileCase{"TextNamedJpg", "cards/readme.jpg",
                    [](const GoodFiles&) { return std::string("not a picture\n"); }, "neither"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoftwareRaster, MissingImageDrawsPlaceholderAndIsToldOnce) {
  DrawList frame = black_frame();
  frame.commands.push_back(DrawImage{"cards/missing.png", {40, 20, 60, 60}, 1.0});
  test_support::CapturedDiagnostics diagnostics;
  const PixelImage first = render(frame);
  render(frame);
  const std::string told = diagnostics.take();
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

namespace platform::sdl {
namespace {

// A flat-coloured JPEG of any size, baseline or progressive, a few hundred KiB at most
// however large: the kind of file whose decoded size is the danger.
bool write_flat_jpeg(const fs::path& file, int width, int height, bool progressive) {
  std::FILE* out = std::fopen(file.string().c_str(), "wb");
  if (out == nullptr) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    row[x * 3] = 40;
    row[x * 3 + 1] = 120;
    row[x * 3 + 2] = 200;
  }
  JSAMPROW rows[1] = {row.data()};
  while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, rows, 1);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(out) == 0;
}

TEST(KeptShape, AFileIsKeptWholeUnlessFourTimesTooLarge) {
  struct Case {
    ImageShape file;
    DrawnSize drawn;
    int width;
    int height;
  };
  const Case cases[] = {
      {{136, 204, true}, {136, 204}, 136, 204},         // a face at its size
      {{136, 204, true}, {60, 90}, 136, 204},           // the menu's previews
      {{1280, 720, true}, {3840, 2160}, 1280, 720},     // never larger than the file
      {{8192, 8192, true}, {136, 204}, 204, 204},       // evenly, to cover what is drawn
      {{8192, 8192, true}, {}, 8192, 8192},             // no size asked: the file's own
      {{272, 408, false}, {204, 306, true}, 204, 306},  // a larger copy, to cover exactly
      {{272, 408, false}, {300, 450, true}, 272, 408},  // never larger than the copy
  };
  for (const Case& each : cases) {
    const ImageShape kept = kept_shape(each.file, each.drawn);
    EXPECT_EQ(kept.width, each.width) << each.file.width << " at " << each.drawn.width;
    EXPECT_EQ(kept.height, each.height) << each.file.height << " at " << each.drawn.height;
  }
}

// Twelve faces of 8192x8192 once took 3.1 GB: a large file is decoded no larger than it
// is drawn, its colours kept; a progressive one too large to hold its coefficients is
// refused from its header, before any of its scans is decoded.
TEST_F(SoftwareRaster, ALargeJpegIsDecodedAtTheSizeDrawnAndAProgressiveOneIsBounded) {
  struct Case {
    const char* name;
    int side;
    bool progressive;
    bool decodes;
  };
  const Case cases[] = {
      {"baseline 8192", 8192, false, true},
      {"progressive 2048", 2048, true, true},
      {"progressive 8192", 8192, true, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const fs::path file = root_ / "cards/large.jpg";
    ASSERT_TRUE(write_flat_jpeg(file, each.side, each.side, each.progressive));
    std::vector<unsigned char> bytes;
    std::string error;
    ASSERT_TRUE(read_file(file.string(), bytes, error));
    ImageShape asked;
    std::vector<std::uint32_t> pixels;
    const auto rows_for = [&](const ImageShape& shape, PixelLayout) -> PixelRows {
      asked = shape;
      pixels.resize(static_cast<std::size_t>(shape.width) * shape.height);
      return {reinterpret_cast<unsigned char*>(pixels.data()), shape.width * 4};
    };
    const bool decoded =
        decode_image(bytes, PixelLayout::Native, {255, 255, 255, 255}, rows_for, error, {136, 204});
    EXPECT_EQ(decoded, each.decodes) << error;
    ImageShape header;
    std::string header_error;
    EXPECT_EQ(read_shape(bytes, header, header_error), each.decodes) << header_error;
    if (!each.decodes) {
      EXPECT_NE(error.find("too large"), std::string::npos) << error;
      EXPECT_TRUE(pixels.empty());
      continue;
    }
    EXPECT_EQ(asked.width, 204);
    EXPECT_EQ(asked.height, 204);
    const std::uint32_t middle = pixels[pixels.size() / 2];
    EXPECT_TRUE(colour_near(
        {static_cast<std::uint8_t>(middle >> 16), static_cast<std::uint8_t>(middle >> 8),
         static_cast<std::uint8_t>(middle), 255},
        {40, 120, 200, 255}, 4));
  }
}

// All pictures together stay under the cap: drawing more than fits lets the least recently
// drawn go, to be decoded again when next drawn, and each draw still finds its own.
TEST_F(SoftwareRaster, PicturesTogetherStayUnderTheCap) {
  constexpr int kSide = 1448;  // 8 MiB a picture decoded
  const int count = static_cast<int>(ImageCache::kMaxHeldBytes / (std::size_t{8} << 20)) + 3;
  for (int i = 0; i < count; ++i) {
    PixelImage picture{kSide, kSide,
                       std::vector<Color>(static_cast<std::size_t>(kSide) * kSide,
                                          Color{static_cast<std::uint8_t>(i * 10), 0, 0, 255})};
    ASSERT_TRUE(write_png(picture, (root_ / ("cards/" + std::to_string(i) + ".png")).string()));
  }
  const SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  const RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  ASSERT_TRUE(renderer);
  ImageCache cache(root_);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < count; ++i) {
      const Picture* picture = cache.get(renderer.get(), "cards/" + std::to_string(i) + ".png",
                                         {255, 255, 255, 255}, {kSide, kSide});
      ASSERT_NE(picture, nullptr) << i;
      EXPECT_LE(cache.held_bytes(), ImageCache::kMaxHeldBytes) << i;
    }
  }
  cache.drop_textures();
  EXPECT_EQ(cache.held_bytes(), 0u);
}

// A flat JPEG of one colour, written as the asset generator writes its faces.
bool write_jpeg_of(const fs::path& file, int width, int height, Color colour) {
  const SurfacePtr surface{
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
  return surface &&
         SDL_FillRect(surface.get(), nullptr,
                      SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, 255)) == 0 &&
         IMG_SaveJPG(surface.get(), file.string().c_str(), 90) == 0;
}

// The texture is `width` x `height` and `colour` in its middle.
void expect_held(const Picture* picture, int width, int height, Color colour) {
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(picture->texture);
  EXPECT_EQ(picture->width, width);
  EXPECT_EQ(picture->height, height);
  void* pixels = nullptr;
  int pitch = 0;
  ASSERT_EQ(SDL_LockTexture(picture->texture.get(), nullptr, &pixels, &pitch), 0);
  const std::uint32_t middle = static_cast<const std::uint32_t*>(
      pixels)[picture->height / 2 * (pitch / 4) + picture->width / 2];
  SDL_UnlockTexture(picture->texture.get());
  EXPECT_TRUE(
      colour_near({static_cast<std::uint8_t>(middle >> 16), static_cast<std::uint8_t>(middle >> 8),
                   static_cast<std::uint8_t>(middle), 255},
                  colour, 4));
}

// Drawn larger than its file, a picture comes from the smallest larger copy that holds the
// drawn size (a JPEG at the fewest eighths that do), so it is drawn at its size, not enlarged;
// at its own size and lifted a little it stays the file it was; past the largest copy, the
// largest; and a picture without copies is its own file at any size.
TEST_F(SoftwareRaster, APictureDrawnLargerComesFromTheSmallestCopyThatHoldsIt) {
  constexpr Color kOwn{200, 40, 40, 255};
  constexpr Color kTwice{40, 200, 40, 255};
  constexpr Color kThrice{40, 40, 200, 255};
  ASSERT_TRUE(write_jpeg_of(root_ / "cards/face.JPG", 136, 204, kOwn));
  ASSERT_TRUE(write_jpeg_of(root_ / "cards/face@2x.JPG", 272, 408, kTwice));
  ASSERT_TRUE(write_jpeg_of(root_ / "cards/face@3x.JPG", 408, 612, kThrice));
  struct Case {
    const char* path;
    DrawnSize drawn;
    int width;
    int height;
    Color colour;
  };
  const Case cases[] = {
      {"cards/face.JPG", {136, 204}, 136, 204, kOwn},
      {"cards/face.JPG", {144, 216}, 136, 204, kOwn},
      {"cards/face.JPG", {204, 306}, 204, 306, kTwice},
      {"cards/face.JPG", {272, 408}, 272, 408, kTwice},
      {"cards/face.JPG", {340, 510}, 357, 536, kThrice},
      {"cards/face.JPG", {408, 612}, 408, 612, kThrice},
      {"cards/face.JPG", {600, 900}, 408, 612, kThrice},
      {"cards/blue.png", {40, 40}, 4, 4, kBlue},
  };
  const SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  const RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  ASSERT_TRUE(renderer);
  const auto check = [&](ImageCache& cache, const Case& each) {
    expect_held(cache.get(renderer.get(), each.path, {255, 255, 255, 255}, each.drawn), each.width,
                each.height, each.colour);
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::to_string(each.drawn.width) + " " + each.path);
    ImageCache cache(root_);
    check(cache, each);
  }
  // One picture drawn ever larger, as when the window grows: made anew from the copy each
  // size wants, and never again once it is at the largest. Drawn smaller, as a card that
  // goes, it is kept; once the window has shrunk, it is made again for the size it is
  // drawn at.
  ImageCache growing(root_);
  for (const int i : {0, 1, 2, 5, 6, 6}) {
    SCOPED_TRACE("growing " + std::to_string(cases[i].drawn.width));
    check(growing, cases[i]);
  }
  check(growing, {"cards/face.JPG", {136, 204}, 408, 612, kThrice});
  growing.view_resized();
  check(growing, cases[0]);
}

// A larger copy whose header reads but whose pixels do not is told once and passed over:
// the picture comes from the files that work at every later draw, after the screen that drew
// it is gone too, and the damaged copy is read no more.
TEST_F(SoftwareRaster, ADamagedCopyIsToldOnceAndThePictureComesFromOneThatWorks) {
  constexpr Color kOwn{200, 40, 40, 255};
  constexpr Color kThrice{40, 40, 200, 255};
  ASSERT_TRUE(write_jpeg_of(root_ / "cards/face.JPG", 136, 204, kOwn));
  ASSERT_TRUE(write_jpeg_of(root_ / "cards/good@2x.JPG", 272, 408, kOwn));
  const std::string good = file_bytes(root_ / "cards/good@2x.JPG");
  put_file(root_ / "cards/face@2x.JPG", good.substr(0, good.size() / 2));
  struct Case {
    const char* name;
    bool with_thrice;
    int width;
    int height;
    Color colour;
  };
  const Case cases[] = {
      {"the own file serves", false, 136, 204, kOwn},
      {"the larger copy serves", true, 204, 306, kThrice},
  };
  const SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  const RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  ASSERT_TRUE(renderer);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    fs::remove(root_ / "cards/face@3x.JPG");
    if (each.with_thrice) {
      ASSERT_TRUE(write_jpeg_of(root_ / "cards/face@3x.JPG", 408, 612, kThrice));
    }
    test_support::CapturedDiagnostics diagnostics;
    ImageCache cache(root_);
    constexpr DrawnSize kOwnSize{136, 204};
    constexpr DrawnSize kGrown{204, 306};
    ASSERT_NE(cache.get(renderer.get(), "cards/face.JPG", {255, 255, 255, 255}, kOwnSize), nullptr);
    for (int frame = 0; frame < 3; ++frame) {
      expect_held(cache.get(renderer.get(), "cards/face.JPG", {255, 255, 255, 255}, kGrown),
                  each.width, each.height, each.colour);
    }
    cache.drop_textures();
    expect_held(cache.get(renderer.get(), "cards/face.JPG", {255, 255, 255, 255}, kGrown),
                each.width, each.height, each.colour);
    const std::string told = diagnostics.take();
    EXPECT_EQ(told.rfind("memory-run: cannot load image cards/face@2x.JPG: ", 0), 0u) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  }
}

// A file damaged after its picture was drawn: the picture held serves, and the failed remake
// is told once, not at every frame that draws it larger.
TEST_F(SoftwareRaster, AFileDamagedSinceItWasDrawnIsToldOnce) {
  ASSERT_TRUE(write_jpeg_of(root_ / "cards/face.JPG", 136, 204, {200, 40, 40, 255}));
  const SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  const RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  ASSERT_TRUE(renderer);
  ImageCache cache(root_);
  ASSERT_NE(cache.get(renderer.get(), "cards/face.JPG", {255, 255, 255, 255}, {136, 204}), nullptr);
  put_file(root_ / "cards/face.JPG", "not a picture");
  test_support::CapturedDiagnostics diagnostics;
  for (int frame = 0; frame < 3; ++frame) {
    expect_held(cache.get(renderer.get(), "cards/face.JPG", {255, 255, 255, 255}, {204, 306}), 136,
                204, {200, 40, 40, 255});
  }
  const std::string told = diagnostics.take();
  EXPECT_EQ(told.rfind("memory-run: cannot load image cards/face.JPG: ", 0), 0u) << told;
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
}

// A face cut round as the card back is: whichever copy is drawn, the curve is the same share
// of its width, so the corner shows what lies beneath and the picture starts where the
// back's outline does; its edges between the corners are untouched.
TEST_F(SoftwareRaster, RoundedCornersAreTheSameShareOfEveryCopy) {
  constexpr Color kFace{200, 40, 40, 255};
  constexpr Color kGreen{0, 200, 0, 255};
  constexpr double kShare = 10.0 / 136;
  ASSERT_TRUE(write_jpeg_of(root_ / "cards/face.JPG", 136, 204, kFace));
  ASSERT_TRUE(write_jpeg_of(root_ / "cards/face@2x.JPG", 272, 408, kFace));
  ASSERT_TRUE(write_jpeg_of(root_ / "cards/face@3x.JPG", 408, 612, kFace));
  for (const int width : {136, 204, 272, 408}) {
    SCOPED_TRACE(width);
    const int height = width * 3 / 2;
    DrawList frame{kGreen, {}};
    frame.commands.push_back(
        DrawImage{"cards/face.JPG",
                  {0, 0, static_cast<double>(width), static_cast<double>(height)},
                  1.0,
                  {255, 255, 255, 255},
                  kShare});
    const PixelImage image = render(frame, {410, 620});
    const double radius = kShare * width;
    const auto at = [&](double x, double y, bool right, bool bottom) {
      return image.at(right ? width - 1 - static_cast<int>(x) : static_cast<int>(x),
                      bottom ? height - 1 - static_cast<int>(y) : static_cast<int>(y));
    };
    for (const bool right : {false, true}) {
      for (const bool bottom : {false, true}) {
        EXPECT_TRUE(colour_near(at(0, 0, right, bottom), kGreen)) << right << bottom;
        EXPECT_TRUE(colour_near(at(radius * 0.15, radius * 0.15, right, bottom), kGreen, 6));
        EXPECT_TRUE(colour_near(at(radius * 0.4, radius * 0.4, right, bottom), kFace, 6));
        EXPECT_TRUE(colour_near(at(radius + 1, 0, right, bottom), kFace, 6));
        EXPECT_TRUE(colour_near(at(0, radius + 1, right, bottom), kFace, 6));
      }
    }
  }
}

// Drawn larger than held, a picture is sampled from each pixel's own centre: the corners
// keep their colours, and between them the colours run evenly.
TEST_F(SoftwareRaster, APictureDrawnLargerRunsEvenlyBetweenItsPixels) {
  PixelImage two{2, 1, {{0, 0, 0, 255}, {200, 100, 40, 255}}};
  ASSERT_TRUE(write_png(two, (root_ / "cards/two.png").string()));
  DrawList frame = black_frame();
  frame.commands.push_back(DrawImage{"cards/two.png", {0, 0, 80, 8}, 1.0});
  const PixelImage image = render(frame, {80, 8});
  EXPECT_TRUE(colour_near(image.at(0, 4), {0, 0, 0, 255}));
  EXPECT_TRUE(colour_near(image.at(79, 4), {200, 100, 40, 255}));
  EXPECT_TRUE(colour_near(image.at(40, 4), {100, 50, 20, 255}, 4));
  int last = -1;
  for (int x = 0; x < 80; ++x) {
    EXPECT_GE(image.at(x, 4).r, last) << x;
    last = image.at(x, 4).r;
  }
}

}  // namespace
}  // namespace platform::sdl
