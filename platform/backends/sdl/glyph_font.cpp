/*
 * Turns UTF-8 text into an 8-bit coverage bitmap with FreeType, from one font file mapped into
 * memory. The constructor leaves either a usable face or a message in `error_`, and `render` gives
 * nothing without a face. `render` fetches the metrics for a pixel size, lays out each line
 * through the glyph cache of that size, then copies the cached bitmaps into one box. Sizes and
 * glyphs stay cached until the object dies. The face has one active size at a time, so a size must
 * be activated before its glyphs are loaded.
 */
#include "platform/backends/sdl/glyph_font.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/quoted_input.h"
#include "platform/core/utf8.h"

namespace platform::sdl {
namespace {

// The library's own list of error names; Debian builds it without FT_Error_String's table.
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) {e, s},
#define FT_ERROR_START_LIST {
#define FT_ERROR_END_LIST \
  { 0, nullptr }          \
  }                       \
  ;
// Including FT_ERRORS_H here expands, through the macros above, into this table's initializer. Its
// closing entry has a null message, which the lookup must skip.
constexpr struct {
  int code;
  const char* message;
} kFreeTypeErrors[] =
#include FT_ERRORS_H

    std::string error_text(FT_Error error) {
  for (const auto& each : kFreeTypeErrors) {
    if (each.message != nullptr && each.code == error) return each.message;
  }
  return "FreeType error " + std::to_string(error);
}

// FreeType positions count 64ths of a pixel: 65 becomes 2 px with `ceil_px`, while `round_px`
// takes 95 to 1 px and 96 to 2.
int ceil_px(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }
int round_px(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

// Rows top down, whichever way the library stored them.
std::vector<std::uint8_t> packed_rows(const FT_Bitmap& bitmap) {
  const auto width = static_cast<std::size_t>(bitmap.width);
  std::vector<std::uint8_t> rows(width * bitmap.rows);
  const std::size_t pitch = static_cast<std::size_t>(std::abs(bitmap.pitch));
  for (unsigned int row = 0; row < bitmap.rows; ++row) {
    // A negative pitch means the bottom row is stored first: of three rows, row 0 is then read
    // from stored row 2.
    const unsigned int stored = bitmap.pitch >= 0 ? row : bitmap.rows - 1 - row;
    // Only `width` bytes are taken, one per pixel, so padding up to the pitch is dropped.
    std::memcpy(rows.data() + row * width, bitmap.buffer + stored * pitch, width);
  }
  return rows;
}

// Empty text gives one empty line and "a\n" gives two, so the result is never empty; the height
// sum in `render` subtracts one from its size and relies on that.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

GlyphFont::GlyphFont(std::shared_ptr<FT_LibraryRec_> engine, const std::string& file)
    : engine_(std::move(engine)), file_(file) {
  if (!engine_) {
    error_ = "no font engine";
    return;
  }
  // Mapped rather than read: only the tables and outlines in use become resident. Opened
  // without blocking and mapped only when a regular file, so a FIFO or a device at the
  // name cannot hold the game up.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
    error_ = fd < 0                   ? std::strerror(errno)
             : !S_ISREG(info.st_mode) ? "not a regular file"
                                      : "empty file";
    if (fd >= 0) ::close(fd);
    return;
  }
  mapped_bytes_ = static_cast<std::size_t>(info.st_size);
  // The mapping outlives its descriptor, which can be closed at once.
  void* mapped = ::mmap(nullptr, mapped_bytes_, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (mapped == MAP_FAILED) {
    error_ = std::strerror(errno);
    mapped_bytes_ = 0;
    return;
  }
  mapped_ = mapped;
  const FT_Error error = FT_New_Memory_Face(engine_.get(), static_cast<const FT_Byte*>(mapped_),
                                            static_cast<FT_Long>(mapped_bytes_), 0, &face_);
  if (error != 0) {
    error_ = error_text(error);
    face_ = nullptr;
  }
}

// The face reads its font from the mapping, so it must go before the memory is unmapped. `engine_`
// is released after this body, so the library is still there for both.
GlyphFont::~GlyphFont() {
  if (face_ != nullptr) FT_Done_Face(face_);  // frees its sizes too
  if (mapped_ != nullptr) ::munmap(const_cast<void*>(mapped_), mapped_bytes_);
}

std::size_t GlyphFont::glyph_count() const {
  std::size_t count = 0;
  for (const auto& [px, each] : sizes_) count += each.glyphs.size();
  return count;
}

GlyphFont::Size* GlyphFont::size(int size_px) {
  if (const auto found = sizes_.find(size_px); found != sizes_.end()) {
    return found->second.size != nullptr ? &found->second : nullptr;
  }
  // The entry is made before anything can fail and stays with a null `size` on failure, so a bad
  // size is reported once and later calls return null quietly.
  Size& made = sizes_[size_px];
  FT_Error error = FT_New_Size(face_, &made.size);
  if (error == 0) {
    // FT_Set_Pixel_Sizes changes the face's active size, so the new one has to be activated first.
    FT_Activate_Size(made.size);
    error = FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size_px));
  }
  if (error != 0) {
    std::fprintf(stderr, "memory-run: cannot open font %s at %d px: %s\n",
                 quoted_input(file_).c_str(), size_px, error_text(error).c_str());
    if (made.size != nullptr) FT_Done_Size(made.size);
    made.size = nullptr;
    return nullptr;
  }
  const FT_Size_Metrics& metrics = made.size->metrics;
  if (FT_IS_SCALABLE(face_)) {
    // From the face's unrounded design metrics, so the box is as tall as the face asks.
    made.ascent = ceil_px(FT_MulFix(face_->ascender, metrics.y_scale));
    // The descender is normally negative, so subtracting it adds depth. At 20 px and 1000 units
    // per em, an ascender of 905 and a descender of -212 give 1158 and 1430 64ths: ascent 19, box
    // 23.
    made.box_height = ceil_px(FT_MulFix(face_->ascender - face_->descender, metrics.y_scale));
  } else {
    made.ascent = ceil_px(metrics.ascender);
    made.box_height = ceil_px(metrics.ascender - metrics.descender);
  }
  made.line_advance = round_px(metrics.height);
  return &made;
}

// `size` must be the active one, as the glyph is loaded at whatever size the face has active.
// `lay_out` keeps pointers to the results, so adding glyphs must not move earlier ones.
const GlyphFont::Glyph& GlyphFont::glyph(Size& size, FT_UInt index) {
  const auto [found, added] = size.glyphs.try_emplace(index);
  Glyph& glyph = found->second;
  if (!added) return glyph;
  // A glyph that fails stays blank and takes no room; the rest of the text still draws.
  if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT) != 0) return glyph;
  FT_GlyphSlot slot = face_->glyph;
  glyph.advance = slot->advance.x;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  // `packed_rows` copies one byte per pixel, which holds only for the grey format.
  if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(slot->bitmap.width);
  glyph.rows = static_cast<int>(slot->bitmap.rows);
  glyph.coverage = packed_rows(slot->bitmap);
  return glyph;
}

// The pen stays in 64ths and is rounded only to place a glyph, so rounding errors don't add up:
// two advances of 480 (7.5 px) place glyphs at 0, 8 and 15.
GlyphFont::Line GlyphFont::lay_out(Size& size, std::string_view text) {
  Line line;
  const bool kerning = FT_HAS_KERNING(face_);
  FT_UInt previous = 0;
  FT_Pos pen = 0;
  int right = 0;
  for (const char32_t code : decode_utf8(text)) {
    const FT_UInt index = FT_Get_Char_Index(face_, code);  // 0, the face's .notdef, if none
    FT_Vector kern{0, 0};
    if (kerning && previous != 0 && index != 0 &&
        FT_Get_Kerning(face_, previous, index, FT_KERNING_DEFAULT, &kern) == 0) {
      pen += kern.x;
    }
    const Glyph& shape = glyph(size, index);
    const int x = round_px(pen);
    line.glyphs.push_back({&shape, x});
    if (shape.width > 0) {
      line.ink_left = std::min(line.ink_left, x + shape.left);
      right = std::max(right, x + shape.left + shape.width);
    }
    pen += shape.advance;
    previous = index;
  }
  // The width runs to the ink or the pen, whichever is further right, so trailing spaces count.
  // Ink from -2 to 42 with the pen at 40 gives 44.
  line.width = std::max(right, round_px(pen)) - line.ink_left;
  return line;
}

// `error` is written only when the text is too large; other empty results leave it untouched.
std::optional<TextCoverage> GlyphFont::render(std::string_view text, int size_px, TextAlign align,
                                              std::string& error) {
  if (face_ == nullptr) return std::nullopt;
  Size* shape = size(std::clamp(size_px, 1, 1000));
  if (shape == nullptr) return std::nullopt;  // told when the size failed
  // A size found in the cache was not activated by the lookup, and another may have been used
  // since.
  FT_Activate_Size(shape->size);
  std::vector<Line> lines;
  int width = 0;
  for (const std::string_view each : lines_of(text)) {
    lines.push_back(lay_out(*shape, each));
    width = std::max(width, lines.back().width);
  }
  // Summed in 64 bits so that many lines cannot overflow before the limit is checked. Three lines
  // with an advance of 24 and a box of 23 make 71.
  const long long height =
      static_cast<long long>(lines.size() - 1) * shape->line_advance + shape->box_height;
  if (width <= 0 || height <= 0) return std::nullopt;  // nothing to draw, nothing to tell
  if (width > kMaxTextSide || height > kMaxTextSide) {
    error = std::to_string(width) + "x" + std::to_string(height) + " px is more than " +
            std::to_string(kMaxTextSide) + " px a side";
    return std::nullopt;
  }
  TextCoverage out{width, static_cast<int>(height),
                   std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const int baseline = static_cast<int>(i) * shape->line_advance + shape->ascent;
    // Taking off `ink_left` puts the leftmost ink at the line's start: a 44 px line with
    // `ink_left` -2, centred in 100, starts at 30 and its ink at 28.
    const int start = (align == TextAlign::Centre ? (width - line.width) / 2 : 0) - line.ink_left;
    for (const Placed& placed : line.glyphs) {
      const Glyph& glyph = *placed.glyph;
      const int left = start + placed.x + glyph.left;
      const int top = baseline - glyph.top;
      // Clipped to the box: an accent may rise above the face's ascender.
      for (int row = std::max(0, -top); row < glyph.rows && top + row < out.height; ++row) {
        const std::uint8_t* from =
            glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
        std::uint8_t* to = out.alpha.data() + static_cast<std::size_t>(top + row) * width;
        for (int col = std::max(0, -left); col < glyph.width && left + col < width; ++col) {
          // Where glyphs overlap the stronger coverage wins; a sum could pass 255 and wrap.
          to[left + col] = std::max(to[left + col], from[col]);
        }
      }
    }
  }
  return out;
}

}  // namespace platform::sdl
