/*
 * Names a scaled copy of a picture by rewriting only the last path component, so it stays in the
 * same directory.
 */
#include "variants.h"

#include <string>

namespace make_assets {

std::filesystem::path variant_path(const std::filesystem::path& path, int scale) {
  if (scale == 1) return path;
  std::filesystem::path out = path;
  out.replace_filename(path.stem().string() + "@" + std::to_string(scale) + "x" +
                       path.extension().string());
  return out;
}

}  // namespace make_assets
