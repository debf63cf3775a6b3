// The files the generator wrote into the build's asset folder, loaded as the game loads them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card_layout.h"
#include "card_sets.h"
#include "contact_sheet.h"
#include "scenes.h"
#include "ui_icons.h"
#include "variants.h"

namespace make_assets {
namespace {

namespace fs = std::filesystem;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

/// The image at `relative` under the asset folder as a canvas, or nothing if it won't load.
std::optional<Canvas> load(const std::string& relative) {
  const std::string path = (fs::path(MEMORY_RUN_TEST_ASSETS) / relative).string();
  const std::unique_ptr<SDL_Surface, SurfaceFree> loaded(IMG_Load(path.c_str()));
  if (!loaded) return std::nullopt;
  const std::unique_ptr<SDL_Surface, SurfaceFree> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Canvas c(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const std::uint8_t* px = row + 4 * x;
      c.at(x, y) = {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
    }
  }
  return c;
}

/// Mean absolute difference per channel, 0..1; the images must be the same size.
float mean_difference(const Canvas& a, const Canvas& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Color p = a.at(x, y);
      const Color q = b.at(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  }
  return static_cast<float>(sum / (3.0 * a.width() * a.height()));
}

class GeneratedFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG); }
};

// The game finds faces by these exact names, capital A included; a face that matched
// another of its set would make a pair that is not one.
TEST_F(GeneratedFiles, EverySetHasTwelveDistinctFacesAtTheGamesPaths) {
  for (const CardSet& set : card_sets()) {
    std::vector<Canvas> faces;
    for (int n = 1; n <= kMotifCount; ++n) {
      const std::string path = "sprites/cards/" + std::string(set.folder) + "/" +
                               std::string(set.stem) + "card" + std::to_string(n) + ".JPG";
      std::optional<Canvas> face = load(path);
      ASSERT_TRUE(face) << path << ": " << IMG_GetError();
      EXPECT_EQ(face->width(), kCardWidth) << path;
      EXPECT_EQ(face->height(), kCardHeight) << path;
      faces.push_back(std::move(*face));
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
      for (std::size_t j = i + 1; j < faces.size(); ++j) {
        EXPECT_GT(mean_difference(faces[i], faces[j]), 0.02f)
            << set.folder << " faces " << i + 1 << " and " << j + 1;
      }
    }
  }
  EXPECT_TRUE(load("sprites/cards/back.png"));
}

/// `image` shrunk by a whole `factor`, each pixel the mean of its block.
Canvas shrunk(const Canvas& image, int factor) {
  Canvas out(image.width() / factor, image.height() / factor);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      Color sum{0, 0, 0, 0};
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const Color c = image.at(x * factor + dx, y * factor + dy);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
      }
      const float n = static_cast<float>(factor * factor);
      out.at(x, y) = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
    }
  }
  return out;
}

// A larger copy is the same picture with more pixels: its size a whole multiple of the 1x
// file's, and shrunk back it matches the 1x file (a copy painted at the wrong place or
// scale, or not at all, does not).
TEST_F(GeneratedFiles, LargerCopiesAreThePicturesAtTwiceAndThriceTheirSize) {
  std::vector<std::pair<std::string, int>> copies;
  for (const int scale : kCardScales) {
    if (scale == 1) continue;
    copies.emplace_back("sprites/cards/back.png", scale);
    for (const CardSet& set : card_sets()) {
      for (int n = 1; n <= kMotifCount; ++n) {
        copies.emplace_back("sprites/cards/" + std::string(set.folder) + "/" +
                                std::string(set.stem) + "card" + std::to_string(n) + ".JPG",
                            scale);
      }
    }
  }
  for (const int scale : kBackdropScales) {
    for (const GeneratedImage& scene : scene_backdrops()) {
      if (scale != 1) copies.emplace_back(std::string(scene.path), scale);
    }
  }
  for (const int scale : kIconScales) {
    for (const GeneratedImage& icon : ui_icons()) {
      if (scale != 1) copies.emplace_back(std::string(icon.path), scale);
    }
  }
  for (const auto& [path, scale] : copies) {
    const std::string copy_path = variant_path(path, scale).string();
    SCOPED_TRACE(copy_path);
    const std::optional<Canvas> own = load(path);
    const std::optional<Canvas> copy = load(copy_path);
    ASSERT_TRUE(own && copy) << IMG_GetError();
    ASSERT_EQ(copy->width(), own->width() * scale);
    ASSERT_EQ(copy->height(), own->height() * scale);
    // The lava set's fine grain, sampled at more points, averages to a little off its 1x.
    EXPECT_LT(mean_difference(shrunk(*copy, scale), *own), 0.04f);
  }
}

// Also writes a sheet of the backdrops, half size, for a person to look at.
TEST_F(GeneratedFiles, BackdropsLoadAtTheDefaultWindowSize) {
  std::vector<Canvas> small;
  for (const GeneratedImage& scene : scene_backdrops()) {
    std::optional<Canvas> image = load(std::string(scene.path));
    ASSERT_TRUE(image) << scene.path << ": " << IMG_GetError();
    EXPECT_EQ(image->width(), kSceneWidth) << scene.path;
    EXPECT_EQ(image->height(), kSceneHeight) << scene.path;
    small.push_back(half_size(*image));
  }
  std::string error;
  ASSERT_TRUE(save_image(contact_sheet(small, 2), ImageFormat::kPng,
                         fs::path(MEMORY_RUN_SHEET_DIR) / "backdrops.png", error))
      << error;
}

// An icon is drawn over a button, so its ground must be clear and its glyph solid. Also writes
// a sheet of them, four times their size, for a person to look at.
TEST_F(GeneratedFiles, IconsAreGlyphsOnAClearGround) {
  std::vector<Canvas> icons;
  for (const GeneratedImage& icon : ui_icons()) {
    std::optional<Canvas> image = load(std::string(icon.path));
    ASSERT_TRUE(image) << icon.path << ": " << IMG_GetError();
    ASSERT_EQ(image->width(), kIconSize) << icon.path;
    ASSERT_EQ(image->height(), kIconSize) << icon.path;
    EXPECT_EQ(image->at(0, 0).a, 0.0f) << icon.path;
    EXPECT_EQ(image->at(kIconSize - 1, kIconSize - 1).a, 0.0f) << icon.path;
    int solid = 0;
    for (int y = 0; y < kIconSize; ++y) {
      for (int x = 0; x < kIconSize; ++x) solid += image->at(x, y).a > 0.99f;
    }
    EXPECT_GT(solid, kIconSize * kIconSize / 8) << icon.path;
    Canvas big(kIconSize * 4, kIconSize * 4);
    for (int y = 0; y < big.height(); ++y) {
      for (int x = 0; x < big.width(); ++x) big.at(x, y) = image->at(x / 4, y / 4);
    }
    icons.push_back(std::move(big));
  }
  std::string error;
  ASSERT_TRUE(save_image(contact_sheet(icons, 4), ImageFormat::kPng,
                         fs::path(MEMORY_RUN_SHEET_DIR) / "icons.png", error))
      << error;
}

}  // namespace
}  // namespace make_assets
