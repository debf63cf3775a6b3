#pragma once
// JPEG and PNG files decoded straight into memory the caller owns (a locked texture, a
// vector of pixels), so a picture is held once, in its final form. The format is told by
// the file's first bytes, never by its name. Whatever the bytes, decoding returns: a file
// that is no picture we can show gives an error text, never a crash, a hang or a line of
// the decoders' own on stderr.
//
//   std::vector<unsigned char> bytes;
//   std::string error;
//   const bool ok = read_file(file, bytes, error) &&
//                   decode_image(bytes, PixelLayout::Native, tint, rows_for, error);
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace platform::sdl {

/// How the four bytes of a decoded pixel lie in memory.
enum class PixelLayout {
  Native,  // one native-endian word 0xAARRGGBB: SDL's ARGB8888, or RGB888 when opaque
  Rgba,    // the bytes r, g, b, a, as in Color
  // Native's three colour bytes without the alpha (SDL's BGR24 on a little-endian machine,
  // RGB24 on a big-endian one), a quarter less memory. Asked for, it is what an opaque
  // picture kept at the size it is decoded comes in; a picture with alpha, or one shrunk
  // after decoding, comes in Native.
  Packed,
};
/// Bytes a pixel takes in `layout`.
constexpr int bytes_per_pixel(PixelLayout layout) { return layout == PixelLayout::Packed ? 3 : 4; }

struct ImageShape {
  int width = 0;
  int height = 0;
  bool opaque = false;  // the file has no alpha: every alpha byte comes out 255
};

/// Where decoded pixels go: the first row's first byte, and the bytes from a row to the next.
struct PixelRows {
  unsigned char* first = nullptr;
  std::ptrdiff_t pitch = 0;
};

/// Asked once the size is known and accepted, for room for width x height pixels laid out
/// as given; empty rows refuse the picture (the callee then sets the error text it was given).
using RowsFor = std::function<PixelRows(const ImageShape&, PixelLayout)>;

/// A file that declares more is refused before anything is allocated for its pixels.
constexpr int kMaxImageSide = 8192;
constexpr long long kMaxImagePixels = 64LL << 20;
/// What a decode may hold beside its output: a progressive JPEG keeps every coefficient
/// of the picture until its last scan, a PNG to be shrunk its whole picture.
constexpr long long kMaxDecodeBytes = 64LL << 20;

/// The largest size, in pixels, a picture is to be drawn at; zero: its file's own size.
struct DrawnSize {
  int width = 0;
  int height = 0;
  /// The file is a larger copy painted for grown windows: a JPEG is kept at the fewest
  /// eighths of its size that still cover `drawn` (six eighths of a 2x copy is 1.5x to the
  /// pixel), a PNG shrunk evenly to cover it, so either is then copied at its size, never
  /// stretched again at every draw.
  bool in_eighths = false;
};

/// The size a picture of `file` pixels is kept at to be drawn at `drawn`: its own, unless
/// that is more than four times as large in both directions, then scaled down evenly to
/// cover `drawn`. Up to that, SDL's own linear stretch samples it as it always has (the
/// menu's card previews are drawn at 0.44 of their files). With `in_eighths`: scaled down
/// to cover `drawn` whenever it is larger (a JPEG's eighths then replace that as it is
/// decoded).
ImageShape kept_shape(const ImageShape& file, DrawnSize drawn);

/// The whole of a regular file; false with `error` set when it cannot be read.
bool read_file(const std::string& file, std::vector<unsigned char>& bytes, std::string& error);
/// Decodes a JPEG or PNG into the rows `rows_for` gives, at kept_shape(file, drawn), red,
/// green and blue multiplied by `tint`'s. A JPEG is decoded at a fraction of its size where
/// that will do, so a large file costs little more than the pixels kept. False with `error`
/// set when the bytes are no whole picture of either format; the rows, if given, may then
/// hold part of one.
bool decode_image(std::span<const unsigned char> bytes, PixelLayout layout, Color tint,
                  const RowsFor& rows_for, std::string& error, DrawnSize drawn = {});
/// The picture's size and kind as its header declares them, without decoding its pixels;
/// false with `error` set when the header is no picture we would decode.
bool read_shape(std::span<const unsigned char> bytes, ImageShape& shape, std::string& error);

}  // namespace platform::sdl
