#include "platform/backends/sdl/text/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/utf8.h"

namespace platform::sdl {
namespace {

int round_px(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// A line's glyphs as drawn: each one's bitmap and where it goes.
struct Placed {
  const GlyphFont::Glyph* glyph;
  int x;  // px of the glyph's origin in its line
  int y;  // px of the origin above the baseline
};
struct LaidLine {
  std::vector<Placed> glyphs;
  int ink_left = 0;  // px, <= 0: ink left of the pen's start
  int width = 0;
};

LaidLine lay_out(const ShapedLine& line, FontFallback& fonts, int size_px) {
  LaidLine laid;
  int right = 0;
  for (const ShapedGlyph& each : line.glyphs) {
    const GlyphFont::Glyph& glyph = fonts.font(each.face).glyph(size_px, each.index);
    const int x = round_px(each.x);
    laid.glyphs.push_back({&glyph, x, round_px(each.y)});
    if (glyph.width > 0) {
      laid.ink_left = std::min(laid.ink_left, x + glyph.left);
      right = std::max(right, x + glyph.left + glyph.width);
    }
  }
  laid.width = std::max(right, round_px(line.advance)) - laid.ink_left;
  return laid;
}

// The game's own font's line box, ascender to descender, in ems: the screens' boxes are
// sized to it. Some faces ask for far more (the CJK and Indic ones keep room meant for
// lines of a paragraph), which would push a label out of its box for no ink.
constexpr double kGameBoxEm = 2384.0 / 2048;

// The line box of the faces a text uses: a fallback face taller than the first widens it,
// so its glyphs are not cut off. A face whose box is taller than the game font's is cut to
// that height in its own proportion, but never below the ink of the glyphs taken from it.
GlyphFont::Metrics line_box(const std::vector<TextRenderer::Line>& lines,
                            const std::vector<LaidLine>& laid, FontFallback& fonts, int size_px) {
  std::map<std::size_t, GlyphFont::Metrics> faces = {{0, {}}};
  for (const TextRenderer::Line& line : lines) {
    for (const ShapedGlyph& glyph : line.shaped.glyphs)
      faces.emplace(glyph.face, GlyphFont::Metrics{});
  }
  const int most = static_cast<int>(std::ceil(kGameBoxEm * size_px));
  // A face that fits keeps its box, and the baseline of the cut ones follows it.
  int fitting_ascent = -1;
  for (auto& [face, fitted] : faces) {
    const GlyphFont::Metrics* metrics = fonts.font(face).metrics(size_px);
    if (metrics != nullptr) fitted = *metrics;
    if (metrics != nullptr && metrics->box_height <= most) {
      fitting_ascent = std::max(fitting_ascent, metrics->ascent);
    }
  }
  for (auto& [face, fitted] : faces) {
    const GlyphFont::Metrics* metrics = fonts.font(face).metrics(size_px);
    if (metrics == nullptr || metrics->box_height <= most) continue;
    int ink_top = 0;
    int ink_bottom = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::vector<ShapedGlyph>& shaped = lines[i].shaped.glyphs;
      for (std::size_t k = 0; k < shaped.size() && k < laid[i].glyphs.size(); ++k) {
        if (shaped[k].face != face) continue;
        const Placed& placed = laid[i].glyphs[k];
        ink_top = std::max(ink_top, placed.y + placed.glyph->top);
        ink_bottom = std::max(ink_bottom, placed.glyph->rows - placed.glyph->top - placed.y);
      }
    }
    // The split of the faces that fit, else the face's own, moved as far as the ink needs.
    fitted.ascent =
        fitting_ascent >= 0
            ? fitting_ascent
            : static_cast<int>(std::lround(1.0 * metrics->ascent * most / metrics->box_height));
    if (ink_top + ink_bottom <= most) {
      fitted.ascent = std::clamp(fitted.ascent, ink_top, most - ink_bottom);
    } else {
      fitted.ascent = std::max(fitted.ascent, ink_top);
    }
    const int descent = std::max(most - fitted.ascent, ink_bottom);
    fitted.box_height = fitted.ascent + descent;
    fitted.line_advance = std::min(metrics->line_advance, fitted.box_height);
  }
  GlyphFont::Metrics box;
  int descent = 0;
  for (const auto& [face, fitted] : faces) {
    box.ascent = std::max(box.ascent, fitted.ascent);
    descent = std::max(descent, fitted.box_height - fitted.ascent);
    box.line_advance = std::max(box.line_advance, fitted.line_advance);
  }
  box.box_height = box.ascent + descent;
  return box;
}

}  // namespace

Rect text_place(const Rect& box, TextAlign align, bool right_to_left, int width, int height) {
  const double x = align == TextAlign::Centre ? box.x + (box.w - width) / 2
                   : right_to_left            ? box.x + box.w - width
                                              : box.x;
  return {x, box.y + (box.h - height) / 2, static_cast<double>(width), static_cast<double>(height)};
}

TextRenderer::TextRenderer(std::shared_ptr<FT_LibraryRec_> engine, std::string language)
    : language_(std::move(language)), fonts_(std::move(engine), language_) {}

TextRenderer::TextRenderer(std::shared_ptr<FT_LibraryRec_> engine, FontFaces faces,
                           std::string language)
    : language_(std::move(language)), fonts_(std::move(engine), std::move(faces)) {}

std::vector<TextRenderer::Line> TextRenderer::shape(std::string_view text, int size_px) {
  std::vector<Line> lines;
  for (const std::string_view each : lines_of(text)) {
    Line line;
    for (const char32_t code : decode_utf8(each)) line.chars += code;
    line.shaped = shape_line(line.chars, fonts_, size_px, language_);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<TextCoverage> TextRenderer::render(std::string_view text, int size_px,
                                                 TextAlign align, std::string& error) {
  if (!fonts_.ok()) return std::nullopt;
  size_px = std::clamp(size_px, 1, 1000);
  if (fonts_.font(0).metrics(size_px) == nullptr) return std::nullopt;  // told when it failed
  const std::vector<Line> lines = shape(text, size_px);
  std::vector<LaidLine> laid;
  int width = 0;
  for (const Line& line : lines) {
    laid.push_back(lay_out(line.shaped, fonts_, size_px));
    width = std::max(width, laid.back().width);
  }
  const GlyphFont::Metrics box = line_box(lines, laid, fonts_, size_px);
  const long long height =
      static_cast<long long>(lines.size() - 1) * box.line_advance + box.box_height;
  if (width <= 0 || height <= 0) return std::nullopt;  // nothing to draw, nothing to tell
  if (width > kMaxTextSide || height > kMaxTextSide) {
    error = std::to_string(width) + "x" + std::to_string(height) + " px is more than " +
            std::to_string(kMaxTextSide) + " px a side";
    return std::nullopt;
  }
  const bool right_to_left = lines.front().shaped.right_to_left;
  TextCoverage out{width, static_cast<int>(height),
                   std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height),
                   right_to_left};
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const LaidLine& line = laid[i];
    const int baseline = static_cast<int>(i) * box.line_advance + box.ascent;
    const int room = width - line.width;
    const int start = (align == TextAlign::Centre ? room / 2
                       : right_to_left            ? room
                                                  : 0) -
                      line.ink_left;
    for (const Placed& placed : line.glyphs) {
      const GlyphFont::Glyph& glyph = *placed.glyph;
      const int left = start + placed.x + glyph.left;
      const int top = baseline - placed.y - glyph.top;
      // Clipped to the box: an accent may rise above the face's ascender.
      for (int row = std::max(0, -top); row < glyph.rows && top + row < out.height; ++row) {
        const std::uint8_t* from =
            glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
        std::uint8_t* to = out.alpha.data() + static_cast<std::size_t>(top + row) * width;
        for (int col = std::max(0, -left); col < glyph.width && left + col < width; ++col) {
          to[left + col] = std::max(to[left + col], from[col]);
        }
      }
    }
  }
  return out;
}

}  // namespace platform::sdl
