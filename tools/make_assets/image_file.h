#pragma once
// Saves a canvas as JPEG (faces: no alpha) or PNG (the back: alpha for its rounded corners).
#include <filesystem>
#include <string>

#include "canvas.h"

namespace make_assets {

enum class ImageFormat { kJpeg, kPng };

inline constexpr int kJpegQuality = 90;

bool save_image(const Canvas& canvas, ImageFormat format, const std::filesystem::path& path,
                std::string& error);

}  // namespace make_assets
