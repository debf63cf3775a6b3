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
#define MEMORY_RUN_HARFBUZZ_FUNCTIONS(X)                                                         \
  X(hb_blob_create)                                                                              \
  X(hb_blob_destroy) X(hb_face_create) X(hb_face_destroy) X(hb_font_create)                      \
      X(hb_font_create_sub_font) X(hb_font_destroy) X(hb_font_set_scale) X(hb_font_set_ppem)     \
          X(hb_font_set_funcs) X(hb_font_funcs_create) X(hb_font_funcs_set_glyph_h_advance_func) \
              X(hb_font_funcs_make_immutable) X(hb_buffer_create) X(hb_buffer_destroy)           \
                  X(hb_buffer_clear_contents) X(hb_buffer_add_utf32) X(hb_buffer_set_direction)  \
                      X(hb_buffer_set_script) X(hb_buffer_set_language)                          \
                          X(hb_buffer_guess_segment_properties) X(hb_buffer_get_glyph_infos)     \
                              X(hb_buffer_get_glyph_positions) X(hb_shape)                       \
                                  X(hb_language_from_string) X(hb_unicode_funcs_get_default)     \
                                      X(hb_unicode_script) X(hb_unicode_general_category)
#define MEMORY_RUN_FRIBIDI_FUNCTIONS(X) \
  X(fribidi_get_bidi_types) X(fribidi_get_bracket_types) X(fribidi_get_par_embedding_levels_ex)

struct ShapingLibraries {
#define MEMORY_RUN_MEMBER(name) decltype(&::name) name = nullptr;
  MEMORY_RUN_HARFBUZZ_FUNCTIONS(MEMORY_RUN_MEMBER)
  MEMORY_RUN_FRIBIDI_FUNCTIONS(MEMORY_RUN_MEMBER)
#undef MEMORY_RUN_MEMBER
};

/// The libraries, opened on the first call; null, told once, when either will not open.
const ShapingLibraries* shaping_libraries();

/// Whether they were opened: a text has needed them.
bool shaping_libraries_opened();

}  // namespace platform::sdl
