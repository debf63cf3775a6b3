#include "platform/backends/sdl/text/glyph_font.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/diagnostics.h"
#include "platform/core/quoted_input.h"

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

int ceil_px(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }
int round_px(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

// Rows top down, whichever way the library stored them.
std::vector<std::uint8_t> packed_rows(const FT_Bitmap& bitmap) {
  const auto width = static_cast<std::size_t>(bitmap.width);
  std::vector<std::uint8_t> rows(width * bitmap.rows);
  const std::size_t pitch = static_cast<std::size_t>(std::abs(bitmap.pitch));
  for (unsigned int row = 0; row < bitmap.rows; ++row) {
    const unsigned int stored = bitmap.pitch >= 0 ? row : bitmap.rows - 1 - row;
    std::memcpy(rows.data() + row * width, bitmap.buffer + stored * pitch, width);
  }
  return rows;
}

// One table for every shaping font: its advances are the rasterizer's, the rest is
// HarfBuzz's own reading of the face. Made once and kept for the process.
hb_font_funcs_t* rasterizer_advances(const ShapingLibraries& hb,
                                     hb_font_get_glyph_advance_func_t advance) {
  static hb_font_funcs_t* const funcs = [&hb, advance] {
    hb_font_funcs_t* made = hb.hb_font_funcs_create();
    hb.hb_font_funcs_set_glyph_h_advance_func(made, advance, nullptr, nullptr);
    hb.hb_font_funcs_make_immutable(made);
    return made;
  }();
  return funcs;
}

}  // namespace

GlyphFont::GlyphFont(std::shared_ptr<FT_LibraryRec_> engine, FontFace face)
    : engine_(std::move(engine)), source_(std::move(face)) {
  if (!engine_) {
    error_ = "no font engine";
    return;
  }
  // Mapped rather than read: only the tables and outlines in use become resident, and
  // FreeType and HarfBuzz read the same pages. Opened without blocking and mapped only
  // when a regular file, so a FIFO or a device at the name cannot hold the game up.
  const int fd = ::open(source_.file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
    error_ = fd < 0                   ? std::strerror(errno)
             : !S_ISREG(info.st_mode) ? "not a regular file"
                                      : "empty file";
    if (fd >= 0) ::close(fd);
    return;
  }
  mapped_bytes_ = static_cast<std::size_t>(info.st_size);
  void* mapped = ::mmap(nullptr, mapped_bytes_, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (mapped == MAP_FAILED) {
    error_ = std::strerror(errno);
    mapped_bytes_ = 0;
    return;
  }
  mapped_ = mapped;
  const FT_Error error =
      FT_New_Memory_Face(engine_.get(), static_cast<const FT_Byte*>(mapped_),
                         static_cast<FT_Long>(mapped_bytes_), source_.index, &face_);
  if (error != 0) {
    error_ = error_text(error);
    face_ = nullptr;
  }
}

GlyphFont::~GlyphFont() {
  if (shaping_ != nullptr) {
    for (auto& [px, each] : sizes_) shaping_->hb_font_destroy(each.shaper);
    shaping_->hb_face_destroy(shaping_face_);
  }
  if (face_ != nullptr) FT_Done_Face(face_);  // frees its sizes too
  if (mapped_ != nullptr) ::munmap(const_cast<void*>(mapped_), mapped_bytes_);
}

FT_UInt GlyphFont::glyph_index(char32_t code) const {
  return face_ != nullptr ? FT_Get_Char_Index(face_, code) : 0;
}

std::size_t GlyphFont::glyph_count() const {
  std::size_t count = 0;
  for (const auto& [px, each] : sizes_) count += each.glyphs.size();
  return count;
}

GlyphFont::Size* GlyphFont::size(int size_px) {
  if (face_ == nullptr) return nullptr;
  if (const auto found = sizes_.find(size_px); found != sizes_.end()) {
    return found->second.size != nullptr ? &found->second : nullptr;
  }
  Size& made = sizes_[size_px];
  made.font = this;
  FT_Error error = FT_New_Size(face_, &made.size);
  if (error == 0) {
    FT_Activate_Size(made.size);
    active_ = made.size;
    error = FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size_px));
  }
  if (error != 0) {
    platform::warn(platform::formatted("cannot open font %s at %d px: %s",
                                       quoted_input(source_.file).c_str(), size_px,
                                       error_text(error).c_str()));
    if (made.size != nullptr) FT_Done_Size(made.size);
    made.size = nullptr;
    active_ = nullptr;
    return nullptr;
  }
  const FT_Size_Metrics& metrics = made.size->metrics;
  if (FT_IS_SCALABLE(face_)) {
    // From the face's unrounded design metrics, so the box is as tall as the face asks.
    made.metrics.ascent = ceil_px(FT_MulFix(face_->ascender, metrics.y_scale));
    made.metrics.box_height =
        ceil_px(FT_MulFix(face_->ascender - face_->descender, metrics.y_scale));
  } else {
    made.metrics.ascent = ceil_px(metrics.ascender);
    made.metrics.box_height = ceil_px(metrics.ascender - metrics.descender);
  }
  made.metrics.line_advance = round_px(metrics.height);
  return &made;
}

void GlyphFont::activate(const Size& size) {
  if (active_ == size.size) return;
  FT_Activate_Size(size.size);
  active_ = size.size;
}

hb_position_t GlyphFont::advance_of(hb_font_t*, void* size, hb_codepoint_t index, void*) {
  Size& of = *static_cast<Size*>(size);
  return static_cast<hb_position_t>(of.font->glyph(of, index).advance);
}

const GlyphFont::Metrics* GlyphFont::metrics(int size_px) {
  Size* found = size(size_px);
  return found != nullptr ? &found->metrics : nullptr;
}

hb_font_t* GlyphFont::shaper(int size_px, const ShapingLibraries& hb) {
  Size* found = size(size_px);
  if (found == nullptr) return nullptr;
  if (found->shaper != nullptr) return found->shaper;
  if (shaping_face_ == nullptr) {
    shaping_ = &hb;
    // Over the mapped file: HarfBuzz reads the pages FreeType reads, and copies none.
    hb_blob_t* blob = hb.hb_blob_create(static_cast<const char*>(mapped_),
                                        static_cast<unsigned int>(mapped_bytes_),
                                        HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    shaping_face_ = hb.hb_face_create(blob, static_cast<unsigned int>(source_.index));
    hb.hb_blob_destroy(blob);  // the face holds it
  }
  // HarfBuzz reads the face's own tables in 26.6 pixels of this size; the advances it asks
  // for are the rasterizer's, so a shaped text sits on whole pixels as every other does.
  hb_font_t* reader = hb.hb_font_create(shaping_face_);
  hb.hb_font_set_scale(reader, size_px * 64, size_px * 64);
  hb.hb_font_set_ppem(reader, static_cast<unsigned int>(size_px),
                      static_cast<unsigned int>(size_px));
  found->shaper = hb.hb_font_create_sub_font(reader);
  hb.hb_font_destroy(reader);
  hb.hb_font_set_funcs(found->shaper, rasterizer_advances(hb, &GlyphFont::advance_of), found,
                       nullptr);
  return found->shaper;
}

FT_Pos GlyphFont::kerning(int size_px, FT_UInt left, FT_UInt right) {
  Size* found = size(size_px);
  if (found == nullptr || !FT_HAS_KERNING(face_) || left == 0 || right == 0) return 0;
  activate(*found);  // the distance is scaled by the face's active size
  FT_Vector kern{0, 0};
  return FT_Get_Kerning(face_, left, right, FT_KERNING_DEFAULT, &kern) == 0 ? kern.x : 0;
}

const GlyphFont::Glyph& GlyphFont::glyph(int size_px, FT_UInt index) {
  static const Glyph kBlank;
  Size* found = size(size_px);
  return found != nullptr ? glyph(*found, index) : kBlank;
}

const GlyphFont::Glyph& GlyphFont::glyph(Size& size, FT_UInt index) {
  const auto [found, added] = size.glyphs.try_emplace(index);
  Glyph& glyph = found->second;
  if (!added) return glyph;
  activate(size);
  // A glyph that fails stays blank and takes no room; the rest of the text still draws.
  if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT) != 0) return glyph;
  FT_GlyphSlot slot = face_->glyph;
  glyph.advance = slot->advance.x;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(slot->bitmap.width);
  glyph.rows = static_cast<int>(slot->bitmap.rows);
  glyph.coverage = packed_rows(slot->bitmap);
  return glyph;
}

}  // namespace platform::sdl
