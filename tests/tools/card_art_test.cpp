// The card motifs, checked on their painted silhouettes, and the files the generator wrote.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "card_face.h"
#include "card_sets.h"
#include "contact_sheet.h"
#include "image_file.h"

namespace make_assets {
namespace {

namespace fs = std::filesystem;

constexpr int kMaskSize = 80;
constexpr float kMaskHalf = 1.2f;  // motif units either side of the centre

/// Which cells of a kMaskSize grid over the motif's frame are inside its silhouette.
std::vector<bool> silhouette_mask(const Motif& motif) {
  std::vector<bool> mask;
  for (int y = 0; y < kMaskSize; ++y) {
    for (int x = 0; x < kMaskSize; ++x) {
      const Vec2 p{(x + 0.5f) / kMaskSize * 2 * kMaskHalf - kMaskHalf,
                   kMaskHalf - (y + 0.5f) / kMaskSize * 2 * kMaskHalf};
      mask.push_back(motif_silhouette(motif, p) < 0.0f);
    }
  }
  return mask;
}

/// Share of the two shapes' union that only one of them covers.
double outline_difference(const std::vector<bool>& a, const std::vector<bool>& b) {
  int either = 0;
  int one = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  return either == 0 ? 0.0 : static_cast<double>(one) / either;
}

// A colour-blind player tells faces apart by outline alone: any two motifs of a set must
// differ over a good share of their combined area, not only in a detail.
TEST(CardMotifs, TwelvePerSetWithClearlyDifferentOutlines) {
  constexpr double kMinDifference = 0.25;  // a circle against one 10% larger is 0.21
  for (const CardSet& set : card_sets()) {
    const std::span<const Motif> motifs = set.motifs();
    ASSERT_EQ(motifs.size(), static_cast<std::size_t>(kMotifCount)) << set.folder;
    std::vector<std::vector<bool>> masks;
    for (const Motif& m : motifs) masks.push_back(silhouette_mask(m));
    for (std::size_t i = 0; i < masks.size(); ++i) {
      for (std::size_t j = i + 1; j < masks.size(); ++j) {
        EXPECT_GE(outline_difference(masks[i], masks[j]), kMinDifference)
            << set.folder << ": " << motifs[i].name << " vs " << motifs[j].name;
      }
    }
  }
}

// The painter only looks within a circle of 1.15 units, so ink beyond it would be cut off;
// and a motif that fills a small part of its circle would look lost on the card.
TEST(CardMotifs, FillTheirCircleWithoutLeavingIt) {
  for (const CardSet& set : card_sets()) {
    for (const Motif& m : set.motifs()) {
      int inside = 0;
      int beyond = 0;
      const std::vector<bool> mask = silhouette_mask(m);
      for (int y = 0; y < kMaskSize; ++y) {
        for (int x = 0; x < kMaskSize; ++x) {
          if (!mask[static_cast<std::size_t>(y * kMaskSize + x)]) continue;
          const Vec2 p{(x + 0.5f) / kMaskSize * 2 * kMaskHalf - kMaskHalf,
                       kMaskHalf - (y + 0.5f) / kMaskSize * 2 * kMaskHalf};
          ++(length(p) > 1.13f ? beyond : inside);
        }
      }
      EXPECT_EQ(beyond, 0) << set.folder << ": " << m.name;
      EXPECT_GT(inside, kMaskSize * kMaskSize / 10) << set.folder << ": " << m.name;
    }
  }
}

// Not a check: the sheets are for looking at the whole family at once, and one set closer.
TEST(CardMotifs, WriteContactSheets) {
  ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
  const fs::path dir(MEMORY_RUN_SHEET_DIR);
  std::string error;
  std::vector<Canvas> all;
  for (const CardSet& set : card_sets()) {
    std::vector<Canvas> faces = paint_faces(set);
    const fs::path one = dir / ("card_faces_" + std::string(set.stem) + ".png");
    ASSERT_TRUE(save_image(contact_sheet(faces, kMotifCount / 2), ImageFormat::kPng, one, error))
        << error;
    for (Canvas& face : faces) all.push_back(std::move(face));
  }
  ASSERT_TRUE(
      save_image(contact_sheet(all, kMotifCount), ImageFormat::kPng, dir / "card_faces.png", error))
      << error;
}

}  // namespace
}  // namespace make_assets
