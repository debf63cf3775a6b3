#include "platform/backends/sdl/code_pages.h"

#include <elf.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform::sdl {
namespace {

// The loader tells where objects lie as integers; these are the only pointers made of them.
const void* at(std::uintptr_t address) {
  return reinterpret_cast<const void*>(address);  // NOLINT(performance-no-int-to-ptr)
}

// The loader wrote into the pages of an object with text relocations: dropping them would
// bring back the unrelocated file. None is expected on this platform; such an object is
// simply kept.
bool has_text_relocations(const dl_phdr_info& info) {
  for (int i = 0; i < info.dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info.dlpi_phdr[i];
    if (header.p_type != PT_DYNAMIC) continue;
    const auto* entry = static_cast<const ElfW(Dyn)*>(at(info.dlpi_addr + header.p_vaddr));
    for (; entry->d_tag != DT_NULL; ++entry) {
      if (entry->d_tag == DT_TEXTREL) return true;
      if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0) return true;
    }
  }
  return false;
}

bool overlaps_relro(const dl_phdr_info& info, std::uintptr_t from, std::uintptr_t to) {
  for (int i = 0; i < info.dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info.dlpi_phdr[i];
    if (header.p_type != PT_GNU_RELRO) continue;
    const std::uintptr_t start = info.dlpi_addr + header.p_vaddr;
    if (from < start + header.p_memsz && start < to) return true;
  }
  return false;
}

struct Released {
  std::uintptr_t page = 0;
  std::uintptr_t vdso = 0;
  std::size_t bytes = 0;
};

int release_object(dl_phdr_info* info, std::size_t, void* data) {
  auto& released = *static_cast<Released*>(data);
  if (has_text_relocations(*info)) return 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0) continue;
    const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
    // The kernel's own page of code is no file's, and is never mapped out.
    if (start <= released.vdso && released.vdso < start + header.p_memsz) return 0;
    // Whole pages inside the segment only: a page it shares with a writable neighbour
    // holds data of that neighbour.
    const std::uintptr_t from = (start + released.page - 1) & ~(released.page - 1);
    const std::uintptr_t to = (start + header.p_memsz) & ~(released.page - 1);
    if (to <= from || overlaps_relro(*info, from, to)) continue;
    if (madvise(const_cast<void*>(at(from)), to - from, MADV_DONTNEED) == 0) {
      released.bytes += to - from;
    }
  }
  return 0;
}

}  // namespace

std::size_t release_code_pages() {
  Released released;
  released.page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  released.vdso = getauxval(AT_SYSINFO_EHDR);
  dl_iterate_phdr(release_object, &released);
  return released.bytes;
}

}  // namespace platform::sdl
