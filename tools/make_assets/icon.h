#pragma once
// The program's icon for the desktop: a face-up card with a heart over a card back, in the
// game's own colours. Raster sizes are painted at their size, not scaled down, so the small
// ones stay crisp; the scalable one is the same drawing as SVG.
//
//   write_icons(out / "icons", error);  // memory-run-48.png ... memory-run-256.png, memory-run.svg
#include <filesystem>
#include <string>

#include "canvas.h"

namespace make_assets {

inline constexpr int kIconSizes_px[] = {48, 64, 128, 256};

Canvas paint_icon(int size_px);
std::string icon_svg();

bool write_icons(const std::filesystem::path& folder, std::string& error);

}  // namespace make_assets
