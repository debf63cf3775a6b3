/*
 * Loads HarfBuzz and FriBidi with dlopen and fills one process-wide table of function pointers for
 * the text shaper. The table is handed out only when both libraries opened and every listed
 * function was found; otherwise callers get null and shape_line() falls back to setting glyphs one
 * by one. The first call of shaping_libraries() does the work, and its outcome, good or bad,
 * stands for the rest of the process.
 */
#include "platform/backends/sdl/text/shaping_libraries.h"

#include <dlfcn.h>

#include <cstdio>

#include "platform/core/diagnostics.h"

namespace platform::sdl {
namespace {

// Set once shaping_libraries() has been called, also when it returned null: it records that a text
// needed the libraries, not that they loaded.
bool opened = false;

// Function is deduced from the table's field, so the cast gives the pointer the type the library's
// own header declares; name must spell that same function, as the compiler cannot check the
// string.
template <typename Function>
bool take(void* library, Function& function, const char* name) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Null, told, when a library or one of its functions is missing. Kept open: HarfBuzz keeps
// tables of its own in globals that unloading would orphan.
const ShapingLibraries* open_libraries() {
  // Static, because callers keep using the returned address; a table filled only in part stays in
  // here, hidden behind the null result.
  static ShapingLibraries libraries;
  // RTLD_NOW resolves the library's own symbols here, so an unmet one fails the open instead of a
  // later call in the middle of shaping.
  void* harfbuzz = dlopen("libharfbuzz.so.0", RTLD_NOW | RTLD_LOCAL);
  void* fribidi = harfbuzz != nullptr ? dlopen("libfribidi.so.0", RTLD_NOW | RTLD_LOCAL) : nullptr;
  bool found = fribidi != nullptr;
  // The && chain stops at the first failure: no lookup runs on a null handle, and the dlerror()
  // below still describes that failure.
  found = found && take(harfbuzz, libraries.hb_blob_create, "hb_blob_create");
  found = found && take(harfbuzz, libraries.hb_blob_destroy, "hb_blob_destroy");
  found = found && take(harfbuzz, libraries.hb_face_create, "hb_face_create");
  found = found && take(harfbuzz, libraries.hb_face_destroy, "hb_face_destroy");
  found = found && take(harfbuzz, libraries.hb_font_create, "hb_font_create");
  found = found && take(harfbuzz, libraries.hb_font_create_sub_font, "hb_font_create_sub_font");
  found = found && take(harfbuzz, libraries.hb_font_destroy, "hb_font_destroy");
  found = found && take(harfbuzz, libraries.hb_font_set_scale, "hb_font_set_scale");
  found = found && take(harfbuzz, libraries.hb_font_set_ppem, "hb_font_set_ppem");
  found = found && take(harfbuzz, libraries.hb_font_set_funcs, "hb_font_set_funcs");
  found = found && take(harfbuzz, libraries.hb_font_funcs_create, "hb_font_funcs_create");
  found = found && take(harfbuzz, libraries.hb_font_funcs_set_glyph_h_advance_func,
                        "hb_font_funcs_set_glyph_h_advance_func");
  found = found &&
          take(harfbuzz, libraries.hb_font_funcs_make_immutable, "hb_font_funcs_make_immutable");
  found = found && take(harfbuzz, libraries.hb_buffer_create, "hb_buffer_create");
  found = found && take(harfbuzz, libraries.hb_buffer_destroy, "hb_buffer_destroy");
  found = found && take(harfbuzz, libraries.hb_buffer_clear_contents, "hb_buffer_clear_contents");
  found = found && take(harfbuzz, libraries.hb_buffer_add_utf32, "hb_buffer_add_utf32");
  found = found && take(harfbuzz, libraries.hb_buffer_set_direction, "hb_buffer_set_direction");
  found = found && take(harfbuzz, libraries.hb_buffer_set_script, "hb_buffer_set_script");
  found = found && take(harfbuzz, libraries.hb_buffer_set_language, "hb_buffer_set_language");
  found = found && take(harfbuzz, libraries.hb_buffer_guess_segment_properties,
                        "hb_buffer_guess_segment_properties");
  found = found && take(harfbuzz, libraries.hb_buffer_get_glyph_infos, "hb_buffer_get_glyph_infos");
  found = found &&
          take(harfbuzz, libraries.hb_buffer_get_glyph_positions, "hb_buffer_get_glyph_positions");
  found = found && take(harfbuzz, libraries.hb_shape, "hb_shape");
  found = found && take(harfbuzz, libraries.hb_language_from_string, "hb_language_from_string");
  found = found &&
          take(harfbuzz, libraries.hb_unicode_funcs_get_default, "hb_unicode_funcs_get_default");
  found = found && take(harfbuzz, libraries.hb_unicode_script, "hb_unicode_script");
  found =
      found && take(harfbuzz, libraries.hb_unicode_general_category, "hb_unicode_general_category");
  found = found && take(fribidi, libraries.fribidi_get_bidi_types, "fribidi_get_bidi_types");
  found = found && take(fribidi, libraries.fribidi_get_bracket_types, "fribidi_get_bracket_types");
  found = found && take(fribidi, libraries.fribidi_get_par_embedding_levels_ex,
                        "fribidi_get_par_embedding_levels_ex");
  if (!found) {
    // dlerror() may return null, which must not reach %s.
    const char* why = dlerror();
    platform::warn(
        platform::formatted("cannot load the text shaping libraries, texts are drawn unshaped: %s",
                            why != nullptr ? why : "a function is missing"));
    return nullptr;
  }
  return &libraries;
}

}  // namespace

const ShapingLibraries* shaping_libraries() {
  // Initialised once, even with several threads calling; a null is kept too, so the warning is not
  // repeated for each line of text.
  static const ShapingLibraries* const libraries = open_libraries();
  opened = true;
  return libraries;
}

bool shaping_libraries_opened() { return opened; }

}  // namespace platform::sdl
