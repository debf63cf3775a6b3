#pragma once
// An image the generator paints from nothing: where it goes under the asset folder, in what
// format, and the painter. Lists of these are written in parallel, one thread per image.
#include <string_view>

#include "canvas.h"
#include "image_file.h"

namespace make_assets {

struct GeneratedImage {
  std::string_view path;  ///< relative to the asset folder, '/'-separated
  ImageFormat format;
  Canvas (*paint)();
};

}  // namespace make_assets
