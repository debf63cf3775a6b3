#include "platform/backends/sdl/text/text_shaper.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "platform/backends/sdl/text/shaping_libraries.h"
#include "platform/backends/sdl/text/text_language.h"

namespace platform::sdl {
namespace {

struct Run {
  std::size_t start = 0;
  std::size_t end = 0;
  int level = 0;  // embedding level: odd runs right to left
  hb_script_t script = HB_SCRIPT_INVALID;
  std::size_t face = 0;
  std::vector<ShapedGlyph> glyphs;  // x from the run's start
  FT_Pos advance = 0;
};

bool is_common(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Each character's script, a digit or a space taking that of the letters before it (those
// that lead, of the first letters after them), so a run is cut only where letters change.
std::vector<hb_script_t> scripts_of(std::u32string_view line, const ShapingLibraries& hb) {
  hb_unicode_funcs_t* unicode = hb.hb_unicode_funcs_get_default();
  std::vector<hb_script_t> scripts(line.size(), HB_SCRIPT_INVALID);
  hb_script_t last = HB_SCRIPT_INVALID;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const hb_script_t own = hb.hb_unicode_script(unicode, line[i]);
    if (!is_common(own)) last = own;
    scripts[i] = last;
  }
  const auto first = std::find_if(scripts.begin(), scripts.end(),
                                  [](hb_script_t each) { return each != HB_SCRIPT_INVALID; });
  if (first != scripts.end()) std::fill(scripts.begin(), first, *first);
  return scripts;
}

// Each character's face. A mark, a joiner or a direction mark stays with the character
// before it, and so does a digit or a space whose face has it: a run of one face shapes
// as a whole, its joins and kerning intact.
std::vector<std::size_t> faces_of(std::u32string_view line, FontFallback& fonts,
                                  const ShapingLibraries& hb) {
  hb_unicode_funcs_t* unicode = hb.hb_unicode_funcs_get_default();
  std::vector<std::size_t> faces(line.size(), 0);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char32_t code = line[i];
    if (i > 0) {
      const hb_unicode_general_category_t category = hb.hb_unicode_general_category(unicode, code);
      const bool format = category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
      const bool mark = category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                        category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
                        category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
      const bool common = is_common(hb.hb_unicode_script(unicode, code));
      if (format || ((mark || common) && fonts.has_char(faces[i - 1], code))) {
        faces[i] = faces[i - 1];
        continue;
      }
    }
    faces[i] = fonts.face_for(code);
  }
  return faces;
}

// Whether `code` may turn a left-to-right line round: a letter or digit of a right-to-left
// script, or a mark that opens an embedding. A line with none of them is left to right
// through and through, and the bidirectional algorithm would only say so.
bool may_turn(char32_t code) {
  return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
         (code >= 0xFE70 && code <= 0xFEFF) || (code >= 0x10800 && code <= 0x10FFF) ||
         (code >= 0x1E800 && code <= 0x1EFFF) || code == 0x200F ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// The embedding level of each character, and the line's direction; a line without strong
// letters takes the language's.
std::vector<FriBidiLevel> levels_of(std::u32string_view line, bool right_to_left_default,
                                    const ShapingLibraries& bidi, bool& right_to_left) {
  if (!right_to_left_default && std::none_of(line.begin(), line.end(), may_turn)) {
    right_to_left = false;
    return std::vector<FriBidiLevel>(line.size(), 0);
  }
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  const auto* chars = reinterpret_cast<const FriBidiChar*>(line.data());
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size(), 0);
  bidi.fribidi_get_bidi_types(chars, length, types.data());
  bidi.fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
  FriBidiParType direction = right_to_left_default ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
  if (bidi.fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                               levels.data()) == 0) {
    direction = right_to_left_default ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    std::fill(levels.begin(), levels.end(), right_to_left_default ? 1 : 0);
  }
  right_to_left = FRIBIDI_IS_RTL(direction);
  // The spaces that end a line sit at its own level, as the algorithm's last step says.
  const FriBidiLevel base = right_to_left ? 1 : 0;
  for (std::size_t i = line.size(); i-- > 0;) {
    if (!FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i]) && !FRIBIDI_IS_ISOLATE(types[i])) break;
    levels[i] = base;
  }
  return levels;
}

std::vector<Run> runs_of(std::u32string_view line, const std::vector<FriBidiLevel>& levels,
                         const std::vector<hb_script_t>& scripts,
                         const std::vector<std::size_t>& faces) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Levels run from 0 to 125: a signed char only in FriBidi's own type.
    const int level = static_cast<unsigned char>(levels[i]);
    if (runs.empty() || level != runs.back().level || scripts[i] != runs.back().script ||
        faces[i] != runs.back().face) {
      runs.push_back(Run{i, i, level, scripts[i], faces[i], {}, 0});
    }
    runs.back().end = i + 1;
  }
  return runs;
}

void shape_run(Run& run, std::u32string_view line, const ShapingLibraries& hb, hb_font_t* font,
               hb_buffer_t* buffer, hb_language_t language) {
  hb.hb_buffer_clear_contents(buffer);
  // The whole line goes in as context: a run joins or reorders as its neighbours ask.
  hb.hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(line.data()),
                         static_cast<int>(line.size()), static_cast<unsigned int>(run.start),
                         static_cast<int>(run.end - run.start));
  hb.hb_buffer_set_direction(buffer, (run.level & 1) != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  if (run.script != HB_SCRIPT_INVALID) hb.hb_buffer_set_script(buffer, run.script);
  hb.hb_buffer_set_language(buffer, language);
  hb.hb_buffer_guess_segment_properties(buffer);
  hb.hb_shape(font, buffer, nullptr, 0);
  unsigned int count = 0;
  const hb_glyph_info_t* infos = hb.hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb.hb_buffer_get_glyph_positions(buffer, &count);
  run.glyphs.reserve(count);
  for (unsigned int i = 0; i < count; ++i) {
    run.glyphs.push_back({run.face, infos[i].codepoint, run.advance + positions[i].x_offset,
                          positions[i].y_offset, infos[i].cluster});
    run.advance += positions[i].x_advance;
  }
}

// The runs in the order they are drawn, left to right: from the deepest level up to the
// lowest odd one, each stretch at that level or deeper turns round.
std::vector<std::size_t> visual_order(const std::vector<Run>& runs) {
  std::vector<std::size_t> order(runs.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (runs.empty()) return order;
  int highest = 0;
  int lowest = runs.front().level;
  for (const Run& run : runs) {
    highest = std::max(highest, run.level);
    lowest = std::min(lowest, run.level);
  }
  const int lowest_odd = (lowest & 1) != 0 ? lowest : lowest + 1;
  for (int level = highest; level >= lowest_odd; --level) {
    for (std::size_t i = 0; i < order.size();) {
      if (runs[order[i]].level < level) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < order.size() && runs[order[end]].level >= level) ++end;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                   order.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    }
  }
  return order;
}

// Whether `code` sets as it is written in the Latin, Greek and Cyrillic alphabets: a glyph
// of its own, placed after the one before it. Marks that combine, joiners, the scripts
// whose letters join, reorder or stack, and those whose fonts pick forms by language (a
// Japanese face's own punctuation) are not, and neither is anything this list does not
// know.
bool sets_simply(char32_t code) {
  struct Range {
    char32_t from;
    char32_t to;
  };
  static constexpr Range kSimple[] = {
      {0x0020, 0x02FF}, {0x0370, 0x0482}, {0x048A, 0x052F}, {0x1E00, 0x1FFF}, {0x2000, 0x200A},
      {0x2010, 0x2027}, {0x2030, 0x205F}, {0x2070, 0x20CF}, {0x2100, 0x2BFF}, {0x2E00, 0x2E7F},
  };
  for (const Range& range : kSimple) {
    if (code >= range.from && code <= range.to) return true;
  }
  return false;
}

// A line of such characters, a glyph each in the first face that has it, the face's own
// kerning between neighbours of one face: no shaping library needed, and every text of the
// game's first languages sits on the pixels it always did.
ShapedLine set_simply(std::u32string_view line, FontFallback& fonts, int size_px) {
  ShapedLine set;
  std::size_t face = 0;
  FT_UInt previous = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char32_t code = line[i];
    // A digit, a space or a stop stays in the face of the letters before it.
    const bool stays = i > 0 && code < 0x80 && std::isalpha(static_cast<int>(code)) == 0 &&
                       fonts.has_char(face, code);
    const std::size_t own = stays ? face : fonts.face_for(code);
    if (own != face) previous = 0;
    face = own;
    GlyphFont& font = fonts.font(face);
    const FT_UInt index = font.glyph_index(code);
    set.advance += font.kerning(size_px, previous, index);
    set.glyphs.push_back({face, index, set.advance, 0, i});
    set.advance += font.glyph(size_px, index).advance;
    previous = index;
  }
  return set;
}

}  // namespace

ShapedLine shape_line(std::u32string_view line, FontFallback& fonts, int size_px,
                      const std::string& language) {
  ShapedLine shaped;
  if (!fonts.ok() || fonts.font(0).metrics(size_px) == nullptr) return shaped;
  const bool right_to_left_default = right_to_left_language(language);
  shaped.right_to_left = right_to_left_default;
  if (line.empty()) return shaped;
  if (!right_to_left_default && std::all_of(line.begin(), line.end(), sets_simply))
    return set_simply(line, fonts, size_px);
  const ShapingLibraries* hb = shaping_libraries();
  if (hb == nullptr) {
    ShapedLine set = set_simply(line, fonts, size_px);  // unshaped, but drawn
    set.right_to_left = right_to_left_default;
    return set;
  }
  const std::vector<FriBidiLevel> levels =
      levels_of(line, right_to_left_default, *hb, shaped.right_to_left);
  std::vector<Run> runs = runs_of(line, levels, scripts_of(line, *hb), faces_of(line, fonts, *hb));
  hb_buffer_t* buffer = hb->hb_buffer_create();
  const hb_language_t tag = hb->hb_language_from_string(language.c_str(), -1);
  for (Run& run : runs) {
    hb_font_t* font = fonts.font(run.face).shaper(size_px, *hb);
    if (font != nullptr) shape_run(run, line, *hb, font, buffer, tag);
  }
  hb->hb_buffer_destroy(buffer);
  for (const std::size_t at : visual_order(runs)) {
    for (ShapedGlyph glyph : runs[at].glyphs) {
      glyph.x += shaped.advance;
      shaped.glyphs.push_back(glyph);
    }
    shaped.advance += runs[at].advance;
  }
  return shaped;
}

}  // namespace platform::sdl
