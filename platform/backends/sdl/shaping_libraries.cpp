/*
 * Opens HarfBuzz and FriBidi on the first call of shaping_libraries() and hands out one shared
 * table of their functions. That first call settles the result, table or null, for the rest of the
 * process. The header's function lists drive both the table's members and the lookups here, so a
 * name added there is also resolved and required.
 */
#include "platform/backends/sdl/shaping_libraries.h"

#include <dlfcn.h>

#include <cstdio>

#include "platform/core/diagnostics.h"

namespace platform::sdl {
namespace {

bool opened = false;

template <typename Function>
bool take(void* library, Function& function, const char* name) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Null, told, when a library or one of its functions is missing. Kept open: HarfBuzz keeps
// tables of its own in globals that unloading would orphan.
const ShapingLibraries* open_libraries() {
  static ShapingLibraries libraries;
  void* harfbuzz = dlopen("libharfbuzz.so.0", RTLD_NOW | RTLD_LOCAL);
  void* fribidi = harfbuzz != nullptr ? dlopen("libfribidi.so.0", RTLD_NOW | RTLD_LOCAL) : nullptr;
  bool found = fribidi != nullptr;
// The && skips every lookup after the first failure, so a null handle is never searched and
// dlerror() below still describes that failure.
#define MEMORY_RUN_TAKE_HARFBUZZ(name) found = found && take(harfbuzz, libraries.name, #name);
#define MEMORY_RUN_TAKE_FRIBIDI(name) found = found && take(fribidi, libraries.name, #name);
  MEMORY_RUN_HARFBUZZ_FUNCTIONS(MEMORY_RUN_TAKE_HARFBUZZ)
  MEMORY_RUN_FRIBIDI_FUNCTIONS(MEMORY_RUN_TAKE_FRIBIDI)
#undef MEMORY_RUN_TAKE_HARFBUZZ
#undef MEMORY_RUN_TAKE_FRIBIDI
  if (!found) {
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
  static const ShapingLibraries* const libraries = open_libraries();
  // Set even when loading failed: it records the attempt, not its success.
  opened = true;
  return libraries;
}

bool shaping_libraries_opened() { return opened; }

}  // namespace platform::sdl
