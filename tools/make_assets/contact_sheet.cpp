/*
 * Copies finished images into a grid of equal cells on grey, and halves images for such sheets,
 * pixel by pixel and without the scaling that paint() applies.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <utility>

namespace make_assets {

Canvas contact_sheet(std::span<const Canvas> tiles, int columns, int gap_px) {
  int cell_w = 0;
  int cell_h = 0;
  for (const Canvas& t : tiles) {
    cell_w = std::max(cell_w, t.width());
    cell_h = std::max(cell_h, t.height());
  }
  const int count = static_cast<int>(tiles.size());
  // Rounds up, so 13 tiles in 5 columns give (13 + 4) / 5 = 3 rows; `columns` must be at least 1.
  const int rows = (count + columns - 1) / columns;
  Canvas sheet(gap_px + columns * (cell_w + gap_px), gap_px + rows * (cell_h + gap_px),
               hex(0x808080));
  for (int i = 0; i < count; ++i) {
    const Canvas& t = tiles[static_cast<std::size_t>(i)];
    const int x0 = gap_px + (i % columns) * (cell_w + gap_px);
    const int y0 = gap_px + (i / columns) * (cell_h + gap_px);
    for (int y = 0; y < t.height(); ++y) {
      // Blending lets the grey show through transparent corners.
      for (int x = 0; x < t.width(); ++x) sheet.blend(x0 + x, y0 + y, t.at(x, y));
    }
  }
  return sheet;
}

Canvas half_size(const Canvas& image) {
  // An odd last column or row is dropped: 137 px become 68.
  Canvas out(image.width() / 2, image.height() / 2);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      Color sum{0, 0, 0, 0};
      for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const Color c = image.at(2 * x + dx, 2 * y + dy);
        sum = {sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4, sum.a + c.a / 4};
      }
      out.at(x, y) = sum;
    }
  }
  return out;
}

}  // namespace make_assets
