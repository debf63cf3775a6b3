#include "platform/backends/sdl/pictures/image_decode.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace platform::sdl {
namespace {

constexpr bool kLittleEndian = std::endian::native == std::endian::little;
// No picture of ours comes near this; a file this large is not worth reading to find out.
constexpr off_t kMaxFileBytes = 64 << 20;
// A progressive JPEG may hold any number of scans, each a pass over the whole picture: a
// small file could otherwise keep the decoder busy for minutes.
constexpr int kMaxJpegScans = 256;

// See kept_shape.
constexpr double kKeepWholeAbove = 0.25;

constexpr std::array<unsigned char, 3> kJpegMagic{0xff, 0xd8, 0xff};
constexpr std::array<unsigned char, 8> kPngMagic{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

using ChannelTable = std::array<std::uint8_t, 256>;

bool starts_with(std::span<const unsigned char> bytes, std::span<const unsigned char> magic) {
  return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

// value * by / 255 for every byte value: a look-up per channel instead of a division.
ChannelTable times(std::uint8_t by) {
  ChannelTable table{};
  for (unsigned value = 0; value < 256; ++value)
    table[value] = static_cast<std::uint8_t>(value * by / 255);
  return table;
}

// The tables that multiply each colour of a picture decoded in `layout`.
struct Tint {
  bool white = true;
  PixelLayout layout = PixelLayout::Native;
  ChannelTable red{};
  ChannelTable green{};
  ChannelTable blue{};
};

Tint tint_for(PixelLayout layout, Color tint) {
  Tint out;
  out.white = tint.r == 255 && tint.g == 255 && tint.b == 255;
  out.layout = layout;
  if (!out.white) {
    out.red = times(tint.r);
    out.green = times(tint.g);
    out.blue = times(tint.b);
  }
  return out;
}

// The shift that brings the `at`th byte of a word to its lowest byte.
constexpr int shift_of(int at) { return 8 * (kLittleEndian ? at : 3 - at); }

// A pixel is read and written as one word, its shifts known when compiled: byte by byte,
// or shifting by a variable, took twice as long. `from` may be `to`.
template <int kRed, int kGreen, int kBlue>
void tint_pixels(const unsigned char* from, unsigned char* to, int width, const Tint& tint) {
  constexpr std::uint32_t kKeep = ~(0xffu << kRed | 0xffu << kGreen | 0xffu << kBlue);
  const std::uint8_t* red = tint.red.data();
  const std::uint8_t* green = tint.green.data();
  const std::uint8_t* blue = tint.blue.data();
  for (int x = 0; x < width; ++x, from += 4, to += 4) {
    std::uint32_t p = 0;
    std::memcpy(&p, from, 4);
    p = (p & kKeep) | std::uint32_t{red[(p >> kRed) & 0xff]} << kRed |
        std::uint32_t{green[(p >> kGreen) & 0xff]} << kGreen |
        std::uint32_t{blue[(p >> kBlue) & 0xff]} << kBlue;
    std::memcpy(to, &p, 4);
  }
}

// Packed keeps Native's colour bytes in their order: b, g, r here, r, g, b big-endian.
void tint_packed(const unsigned char* from, unsigned char* to, int width, const Tint& tint) {
  const std::uint8_t* first = kLittleEndian ? tint.blue.data() : tint.red.data();
  const std::uint8_t* last = kLittleEndian ? tint.red.data() : tint.blue.data();
  for (int x = 0; x < width; ++x, from += 3, to += 3) {
    to[0] = first[from[0]];
    to[1] = tint.green[from[1]];
    to[2] = last[from[2]];
  }
}

void tint_row(const unsigned char* from, unsigned char* to, int width, const Tint& tint) {
  // Native is 0xAARRGGBB whatever the byte order; Rgba is the bytes r, g, b, a.
  if (tint.layout == PixelLayout::Packed) {
    tint_packed(from, to, width, tint);
  } else if (tint.layout == PixelLayout::Native) {
    tint_pixels<16, 8, 0>(from, to, width, tint);
  } else {
    tint_pixels<shift_of(0), shift_of(1), shift_of(2)>(from, to, width, tint);
  }
}

bool fits(unsigned long width, unsigned long height, std::string& error) {
  if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide ||
      width * height > static_cast<unsigned long>(kMaxImagePixels)) {
    error = "unsupported size " + std::to_string(width) + "x" + std::to_string(height);
    return false;
  }
  return true;
}

// Shrinks a picture, fed a row at a time from the top, into the rows of a smaller one:
// each kept pixel is the mean of the block of pixels it stands for. Holds one row of sums,
// never the larger picture.
class RowShrinker {
 public:
  RowShrinker(int from_width, int from_height, PixelRows into, int width, int height,
              const Tint& tint)
      : from_width_(from_width),
        from_height_(from_height),
        into_(into),
        width_(width),
        height_(height),
        tint_(tint),
        column_of_(static_cast<std::size_t>(from_width)),
        counts_(static_cast<std::size_t>(width)),
        sums_(static_cast<std::size_t>(width) * 4) {
    for (int x = 0; x < from_width; ++x) {
      const int column = static_cast<int>(static_cast<long long>(x) * width / from_width);
      column_of_[static_cast<std::size_t>(x)] = column;
      ++counts_[static_cast<std::size_t>(column)];
    }
  }

  /// Row `y` of the larger picture, 4 bytes a pixel; rows come in order.
  void add(int y, const unsigned char* row) {
    for (int x = 0; x < from_width_; ++x, row += 4) {
      std::uint64_t* sum = &sums_[static_cast<std::size_t>(column_of_[x]) * 4];
      for (int c = 0; c < 4; ++c) sum[c] += row[c];
    }
    ++rows_summed_;
    const int kept = row_of(y);
    if (y + 1 < from_height_ && row_of(y + 1) == kept) return;
    unsigned char* out = into_.first + into_.pitch * static_cast<std::ptrdiff_t>(kept);
    for (int x = 0; x < width_; ++x) {
      const std::uint64_t count = static_cast<std::uint64_t>(counts_[x]) * rows_summed_;
      for (int c = 0; c < 4; ++c) {
        std::uint64_t& sum = sums_[static_cast<std::size_t>(x) * 4 + c];
        out[x * 4 + c] = static_cast<unsigned char>((sum + count / 2) / count);
        sum = 0;
      }
    }
    if (!tint_.white) tint_row(out, out, width_, tint_);
    rows_summed_ = 0;
  }

 private:
  int row_of(int y) const {
    return static_cast<int>(static_cast<long long>(y) * height_ / from_height_);
  }

  int from_width_;
  int from_height_;
  PixelRows into_;
  int width_;
  int height_;
  const Tint& tint_;
  std::vector<int> column_of_;
  std::vector<int> counts_;
  std::vector<std::uint64_t> sums_;
  std::uint64_t rows_summed_ = 0;
};

// --- JPEG -------------------------------------------------------------------------------

// libjpeg reports a failure by calling error_exit, which must not return: it jumps back to
// decode_jpeg, which alone sets the jump, with its message kept here.
struct JpegFailure {
  jpeg_error_mgr manager;  // first: libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpeg_fail(j_common_ptr info) {
  auto* failure = reinterpret_cast<JpegFailure*>(info->err);
  info->err->format_message(info, failure->message);
  std::longjmp(failure->jump, 1);
}

// Corrupt or missing data is only a warning to libjpeg, which would print it and show the
// rest grey; a damaged picture is refused like any other. Trace messages stay silent.
void jpeg_message(j_common_ptr info, int level) {
  if (level < 0) jpeg_fail(info);
}

void jpeg_progress(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number <= kMaxJpegScans) return;
  auto* failure = reinterpret_cast<JpegFailure*>(info->err);
  std::snprintf(failure->message, sizeof failure->message, "more than %d scans", kMaxJpegScans);
  std::longjmp(failure->jump, 1);
}

J_COLOR_SPACE jpeg_space(PixelLayout layout) {
  if (layout == PixelLayout::Rgba) return JCS_EXT_RGBA;
  if (layout == PixelLayout::Packed) return kLittleEndian ? JCS_EXT_BGR : JCS_EXT_RGB;
  return kLittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
}

// Every coefficient of the picture, as a progressive decode holds them until its last scan.
long long coefficient_bytes(const jpeg_decompress_struct& info) {
  long long bytes = 0;
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& component = info.comp_info[c];
    bytes += static_cast<long long>(component.width_in_blocks) * component.height_in_blocks *
             DCTSIZE2 * static_cast<long long>(sizeof(JCOEF));
  }
  return bytes;
}

// A progressive picture too large to hold all its coefficients is refused, header read.
bool decodable(const jpeg_decompress_struct& info, std::string& error) {
  if (!info.progressive_mode || coefficient_bytes(info) <= kMaxDecodeBytes) return true;
  error = "progressive picture too large to decode (" + std::to_string(info.image_width) + "x" +
          std::to_string(info.image_height) + ")";
  return false;
}

// The fewest eighths of the file's size that still hold `kept` pixels each way.
unsigned eighths_for(const jpeg_decompress_struct& info, const ImageShape& kept) {
  for (unsigned eighths = 1; eighths < 8; ++eighths) {
    if ((info.image_width * eighths + 7) / 8 >= static_cast<unsigned>(kept.width) &&
        (info.image_height * eighths + 7) / 8 >= static_cast<unsigned>(kept.height)) {
      return eighths;
    }
  }
  return 8;
}

// Runs under decode_jpeg's jump: nothing here may own what a jump out would leak; the
// shrinker, when one is needed, belongs to decode_jpeg.
bool read_jpeg(jpeg_decompress_struct& info, std::span<const unsigned char> bytes, Tint& tint,
               const RowsFor& rows_for, DrawnSize drawn, std::optional<RowShrinker>& shrinker,
               std::string& error) {
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!fits(info.image_width, info.image_height, error)) return false;
  if (!decodable(info, error)) return false;
  ImageShape kept = kept_shape(
      {static_cast<int>(info.image_width), static_cast<int>(info.image_height), true}, drawn);
  // The decoder's own scaling drops the detail a smaller copy would average away anyway.
  const bool in_eighths = drawn.in_eighths && drawn.width > 0 && drawn.height > 0;
  info.scale_num =
      eighths_for(info, in_eighths ? ImageShape{drawn.width, drawn.height, true} : kept);
  info.scale_denom = 8;
  jpeg_calc_output_dimensions(&info);
  if (in_eighths) {
    kept.width = static_cast<int>(info.output_width);
    kept.height = static_cast<int>(info.output_height);
  }
  const bool shrinks = static_cast<int>(info.output_width) != kept.width ||
                       static_cast<int>(info.output_height) != kept.height;
  if (shrinks && tint.layout == PixelLayout::Packed) tint.layout = PixelLayout::Native;
  info.out_color_space = jpeg_space(tint.layout);
  // The fast DCT and plain upsampling were measured: each saves under 0.2 ms of a 1280x720
  // backdrop's ~3 ms and moves card edges by up to 20 levels; the exact defaults stay.
  jpeg_start_decompress(&info);
  const PixelRows rows = rows_for(kept, tint.layout);
  if (rows.first == nullptr) return false;
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  if (shrinks) shrinker.emplace(width, height, rows, kept.width, kept.height, tint);
  // A tinted or shrunk picture is decoded a row at a time into a row of libjpeg's own
  // (freed with it), then tinted or summed into the texture. Misaligned on purpose: to an
  // aligned row libjpeg writes past the cache, and the tint would then read every pixel
  // back from memory.
  const JSAMPROW scratch =
      tint.white && !shrinker
          ? nullptr
          : info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                   info.output_width * 4 + 4, 1)[0] +
                4;
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW row = shrinker ? scratch : rows.first + rows.pitch * static_cast<std::ptrdiff_t>(y);
    JSAMPROW into = scratch != nullptr ? scratch : row;
    if (jpeg_read_scanlines(&info, &into, 1) != 1) break;
    if (shrinker) {
      shrinker->add(y, scratch);
    } else if (scratch != nullptr) {
      tint_row(scratch, row, width, tint);
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

bool decode_jpeg(std::span<const unsigned char> bytes, Tint tint, const RowsFor& rows_for,
                 DrawnSize drawn, std::string& error) {
  jpeg_decompress_struct info{};
  JpegFailure failure{};
  jpeg_progress_mgr progress{};
  std::optional<RowShrinker> shrinker;
  info.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = jpeg_fail;
  failure.manager.emit_message = jpeg_message;
  progress.progress_monitor = jpeg_progress;
  volatile bool decoded = false;
  if (setjmp(failure.jump) == 0) {
    jpeg_create_decompress(&info);
    info.progress = &progress;
    decoded = read_jpeg(info, bytes, tint, rows_for, drawn, shrinker, error);
  } else {
    error = failure.message;
  }
  jpeg_destroy_decompress(&info);
  return decoded;
}

// The header alone, under the same limits as a decode.
bool jpeg_shape(std::span<const unsigned char> bytes, ImageShape& shape, std::string& error) {
  jpeg_decompress_struct info{};
  JpegFailure failure{};
  info.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = jpeg_fail;
  failure.manager.emit_message = jpeg_message;
  volatile bool read = false;
  if (setjmp(failure.jump) == 0) {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    shape = {static_cast<int>(info.image_width), static_cast<int>(info.image_height), true};
    read = fits(info.image_width, info.image_height, error) && decodable(info, error);
  } else {
    error = failure.message;
  }
  jpeg_destroy_decompress(&info);
  return read;
}

// --- PNG --------------------------------------------------------------------------------

// libpng's simplified reader keeps its own errors and warnings in the image, never on stderr.
// It decodes whole pictures only: one to be kept smaller is decoded whole, within
// kMaxDecodeBytes, then shrunk.
bool decode_png(std::span<const unsigned char> bytes, Tint tint, const RowsFor& rows_for,
                DrawnSize drawn, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    error = image.message;
    return false;
  }
  const bool opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
  if (!fits(image.width, image.height, error)) {
    png_image_free(&image);
    return false;
  }
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  const ImageShape kept = kept_shape({width, height, opaque}, drawn);
  const bool shrunk = kept.width != width || kept.height != height;
  if (tint.layout == PixelLayout::Packed && (!opaque || shrunk)) tint.layout = PixelLayout::Native;
  if (tint.layout == PixelLayout::Rgba) {
    image.format = PNG_FORMAT_RGBA;
  } else if (tint.layout == PixelLayout::Packed) {
    image.format = kLittleEndian ? PNG_FORMAT_BGR : PNG_FORMAT_RGB;
  } else {
    image.format = kLittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  }
  if (shrunk && 4LL * width * height > kMaxDecodeBytes) {
    error = "picture too large to decode (" + std::to_string(width) + "x" + std::to_string(height) +
            ")";
    png_image_free(&image);
    return false;
  }
  const PixelRows rows = rows_for(kept, tint.layout);
  if (rows.first == nullptr) {
    png_image_free(&image);
    return false;
  }
  std::vector<unsigned char> whole;
  if (shrunk) whole.resize(4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  unsigned char* first = shrunk ? whole.data() : rows.first;
  // The stride counts components, which are bytes here.
  const auto stride = static_cast<png_int_32>(shrunk ? static_cast<long>(width) * 4 : rows.pitch);
  if (png_image_finish_read(&image, nullptr, first, stride, nullptr) == 0) {
    error = image.message;
    return false;
  }
  if (shrunk) {
    RowShrinker shrinker(width, height, rows, kept.width, kept.height, tint);
    for (int y = 0; y < height; ++y)
      shrinker.add(y, first + static_cast<std::ptrdiff_t>(y) * stride);
    return true;
  }
  if (tint.white) return true;
  for (int y = 0; y < height; ++y) {
    unsigned char* row = rows.first + rows.pitch * y;
    tint_row(row, row, width, tint);
  }
  return true;
}

}  // namespace

bool read_file(const std::string& file, std::vector<unsigned char>& bytes, std::string& error) {
  // Non-blocking, so a FIFO in a picture's place cannot hold the game up; only a regular
  // file is read.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat info {};
  bool done = ::fstat(fd, &info) == 0;
  if (done && !S_ISREG(info.st_mode)) {
    error = "not a regular file";
    done = false;
  } else if (done && info.st_size > kMaxFileBytes) {
    error = "file too large";
    done = false;
  } else if (done) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t have = 0;
    while (have < bytes.size()) {
      const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);  // a file that shrank while read is judged by what was there
  }
  if (!done && error.empty()) error = std::strerror(errno);
  ::close(fd);
  return done;
}

ImageShape kept_shape(const ImageShape& file, DrawnSize drawn) {
  if (drawn.width <= 0 || drawn.height <= 0 || file.width <= 0 || file.height <= 0) return file;
  const double scale = std::max(static_cast<double>(drawn.width) / file.width,
                                static_cast<double>(drawn.height) / file.height);
  if (scale >= (drawn.in_eighths ? 1 : kKeepWholeAbove)) return file;
  ImageShape kept = file;
  kept.width = std::max(1, static_cast<int>(std::ceil(file.width * scale)));
  kept.height = std::max(1, static_cast<int>(std::ceil(file.height * scale)));
  return kept;
}

bool read_shape(std::span<const unsigned char> bytes, ImageShape& shape, std::string& error) {
  if (starts_with(bytes, kJpegMagic)) return jpeg_shape(bytes, shape, error);
  if (!starts_with(bytes, kPngMagic)) {
    error = bytes.empty() ? "empty file" : "neither a JPEG nor a PNG file";
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    error = image.message;
    return false;
  }
  shape = {static_cast<int>(image.width), static_cast<int>(image.height),
           (image.format & PNG_FORMAT_FLAG_ALPHA) == 0};
  const bool ok = fits(image.width, image.height, error);
  png_image_free(&image);
  return ok;
}

bool decode_image(std::span<const unsigned char> bytes, PixelLayout layout, Color tint,
                  const RowsFor& rows_for, std::string& error, DrawnSize drawn) {
  if (bytes.empty()) {
    error = "empty file";
    return false;
  }
  const Tint tables = tint_for(layout, tint);
  if (starts_with(bytes, kJpegMagic)) return decode_jpeg(bytes, tables, rows_for, drawn, error);
  if (starts_with(bytes, kPngMagic)) return decode_png(bytes, tables, rows_for, drawn, error);
  error = "neither a JPEG nor a PNG file";
  return false;
}

}  // namespace platform::sdl
