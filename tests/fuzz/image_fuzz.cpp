// Pictures are files in the asset folder, which anyone may change: whatever the bytes, the
// decoder returns, tells why it refused, asks for room only for a size it accepts, and
// writes only into that room (the address sanitizer watches it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/backends/sdl/pictures/image_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform::sdl;
  std::vector<unsigned char> pixels;
  std::string error;
  const auto rows_for = [&](const ImageShape& shape, PixelLayout layout) -> PixelRows {
    if (shape.width <= 0 || shape.height <= 0 || shape.width > kMaxImageSide ||
        shape.height > kMaxImageSide) {
      std::abort();
    }
    const auto count =
        static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.height);
    // Big pictures are refused as a texture would be: the search is for faults, not memory.
    if (count > (std::size_t{1} << 20)) {
      error = "too large to fuzz";
      return {};
    }
    pixels.resize(count * 4);
    return {pixels.data(), shape.width * bytes_per_pixel(layout)};
  };
  // Every layout and a tint, so every path that writes pixels is taken.
  constexpr PixelLayout kLayouts[] = {PixelLayout::Native, PixelLayout::Rgba, PixelLayout::Packed};
  const PixelLayout layout = kLayouts[size % 3];
  const bool decoded =
      decode_image(std::span(data, size), layout, {200, 100, 50, 255}, rows_for, error);
  if (!decoded && error.empty()) std::abort();
  return 0;
}
