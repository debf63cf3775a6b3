#include "platform/backends/sdl/window/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#endif

namespace platform::sdl {

void keep_libraries_for_leak_check() {
#if defined(__SANITIZE_ADDRESS__)
  // An extra reference that is never dropped; the handles are deliberately forgotten.
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) -> int {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
        }
        return 0;
      },
      nullptr);
#endif
}

}  // namespace platform::sdl
