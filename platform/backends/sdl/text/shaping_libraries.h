#pragma once
// HarfBuzz and FriBidi, opened at run time the first time a text needs them. The texts of
// most languages are set without either (text_shaper.h says which), and a start that
// opens neither is the start the game always had: none of their code paged in, none of
// their dependencies' constructors run. Once opened they stay for the process.
//
//   if (const ShapingLibraries* libs = shaping_libraries()) libs->hb_shape(font, buffer, ...);
#include <fribidi.h>
#include <hb.h>

namespace platform::sdl {

// Every function the game calls, named as the libraries name them.
struct ShapingLibraries {
  decltype(&::hb_blob_create) hb_blob_create = nullptr;
  decltype(&::hb_blob_destroy) hb_blob_destroy = nullptr;
  decltype(&::hb_face_create) hb_face_create = nullptr;
  decltype(&::hb_face_destroy) hb_face_destroy = nullptr;
  decltype(&::hb_font_create) hb_font_create = nullptr;
  decltype(&::hb_font_create_sub_font) hb_font_create_sub_font = nullptr;
  decltype(&::hb_font_destroy) hb_font_destroy = nullptr;
  decltype(&::hb_font_set_scale) hb_font_set_scale = nullptr;
  decltype(&::hb_font_set_ppem) hb_font_set_ppem = nullptr;
  decltype(&::hb_font_set_funcs) hb_font_set_funcs = nullptr;
  decltype(&::hb_font_funcs_create) hb_font_funcs_create = nullptr;
  decltype(&::hb_font_funcs_set_glyph_h_advance_func) hb_font_funcs_set_glyph_h_advance_func =
      nullptr;
  decltype(&::hb_font_funcs_make_immutable) hb_font_funcs_make_immutable = nullptr;
  decltype(&::hb_buffer_create) hb_buffer_create = nullptr;
  decltype(&::hb_buffer_destroy) hb_buffer_destroy = nullptr;
  decltype(&::hb_buffer_clear_contents) hb_buffer_clear_contents = nullptr;
  decltype(&::hb_buffer_add_utf32) hb_buffer_add_utf32 = nullptr;
  decltype(&::hb_buffer_set_direction) hb_buffer_set_direction = nullptr;
  decltype(&::hb_buffer_set_script) hb_buffer_set_script = nullptr;
  decltype(&::hb_buffer_set_language) hb_buffer_set_language = nullptr;
  decltype(&::hb_buffer_guess_segment_properties) hb_buffer_guess_segment_properties = nullptr;
  decltype(&::hb_buffer_get_glyph_infos) hb_buffer_get_glyph_infos = nullptr;
  decltype(&::hb_buffer_get_glyph_positions) hb_buffer_get_glyph_positions = nullptr;
  decltype(&::hb_shape) hb_shape = nullptr;
  decltype(&::hb_language_from_string) hb_language_from_string = nullptr;
  decltype(&::hb_unicode_funcs_get_default) hb_unicode_funcs_get_default = nullptr;
  decltype(&::hb_unicode_script) hb_unicode_script = nullptr;
  decltype(&::hb_unicode_general_category) hb_unicode_general_category = nullptr;
  decltype(&::fribidi_get_bidi_types) fribidi_get_bidi_types = nullptr;
  decltype(&::fribidi_get_bracket_types) fribidi_get_bracket_types = nullptr;
  decltype(&::fribidi_get_par_embedding_levels_ex) fribidi_get_par_embedding_levels_ex = nullptr;
};

/// The libraries, opened on the first call; null, told once, when either will not open.
const ShapingLibraries* shaping_libraries();

/// Whether they were opened: a text has needed them.
bool shaping_libraries_opened();

}  // namespace platform::sdl
