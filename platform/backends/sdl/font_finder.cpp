#include "platform/backends/sdl/font_finder.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/core/file_io.h"
#include "platform/core/new_file.h"
#include "platform/core/small_file.h"

namespace platform::sdl {
namespace {

// The few fontconfig calls the lookup makes, found in the library opened at run time:
// most starts find the cached path, and then the library and its XML parser are never
// loaded. Once loaded it stays: it keeps a few allocations in globals of its own, which
// unloading would orphan.
struct Fontconfig {
  void* library = nullptr;
  decltype(&FcInitLoadConfigAndFonts) init_load_config_and_fonts = nullptr;
  decltype(&FcConfigDestroy) config_destroy = nullptr;
  decltype(&FcNameParse) name_parse = nullptr;
  decltype(&FcPatternAddBool) pattern_add_bool = nullptr;
  decltype(&FcConfigSubstitute) config_substitute = nullptr;
  decltype(&FcDefaultSubstitute) default_substitute = nullptr;
  decltype(&FcFontMatch) font_match = nullptr;
  decltype(&FcPatternGetString) pattern_get_string = nullptr;
  decltype(&FcPatternDestroy) pattern_destroy = nullptr;

  Fontconfig() {
    library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      std::fprintf(stderr, "memory-run: cannot load fontconfig: %s\n", dlerror());
      return;
    }
    const bool found =
        take(init_load_config_and_fonts, "FcInitLoadConfigAndFonts") &&
        take(config_destroy, "FcConfigDestroy") && take(name_parse, "FcNameParse") &&
        take(pattern_add_bool, "FcPatternAddBool") &&
        take(config_substitute, "FcConfigSubstitute") &&
        take(default_substitute, "FcDefaultSubstitute") && take(font_match, "FcFontMatch") &&
        take(pattern_get_string, "FcPatternGetString") && take(pattern_destroy, "FcPatternDestroy");
    if (!found) {
      std::fprintf(stderr, "memory-run: cannot load fontconfig: %s\n", dlerror());
      library = nullptr;
    }
  }

  template <typename Function>
  bool take(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
  }
};

std::optional<std::string> match_file(const Fontconfig& fc, FcConfig* config, FcPattern* pattern) {
  fc.config_substitute(config, pattern, FcMatchPattern);
  fc.default_substitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = fc.font_match(config, pattern, &result);
  if (match == nullptr) return std::nullopt;
  std::optional<std::string> found;
  FcChar8* file = nullptr;
  if (fc.pattern_get_string(match, FC_FILE, 0, &file) == FcResultMatch) {
    found = reinterpret_cast<const char*>(file);
  }
  fc.pattern_destroy(match);
  return found;
}

// The first line of the cache: a path, so a few KiB at most, whatever lies at its name.
std::optional<std::string> cached_path(const std::filesystem::path& cache) {
  constexpr std::size_t kMaxCacheBytes = 4096 + 1;
  std::optional<std::string> text = read_small_file(cache, kMaxCacheBytes).text;
  if (!text) return std::nullopt;
  text->erase(std::min(text->find('\n'), text->size()));
  if (text->empty()) return std::nullopt;
  return text;
}

// Written beside and renamed over, so a reader never sees half a path; at a name no one
// can guess, so nothing planted in the cache folder is written through.
void remember(const std::filesystem::path& cache, const std::string& file) {
  std::error_code error;
  std::filesystem::create_directories(cache.parent_path(), error);
  if (error) return;
  int failure = 0;
  const std::optional<NewFile> part =
      create_new_file(cache.parent_path(), cache.filename().string(), 0644, failure);
  if (!part) return;
  bool written = file_io::write_all_synced(part->fd, file + "\n") == 0;
  written = ::close(part->fd) == 0 && written;
  if (written) std::filesystem::rename(part->path, cache, error);
  if (!written || error) std::filesystem::remove(part->path, error);
}

}  // namespace

bool is_font_file(const std::string& file) {
  std::error_code error;
  return !file.empty() && std::filesystem::is_regular_file(file, error);
}

std::optional<std::string> cached_font_file(
    const std::filesystem::path& cache, const std::function<std::optional<std::string>()>& look_up,
    const FontOpener& opens) {
  std::optional<std::string> refused;
  if (!cache.empty()) {
    if (std::optional<std::string> file = cached_path(cache)) {
      if (opens(*file)) return file;
      std::error_code ignored;
      std::filesystem::remove(cache, ignored);
      refused = std::move(file);
    }
  }
  std::optional<std::string> found = look_up();
  // fontconfig may still name the file that just failed: opening it again tells nothing.
  if (!found || found == refused || !opens(*found)) return std::nullopt;
  if (!cache.empty()) remember(cache, *found);
  return found;
}

std::filesystem::path font_cache_path() {
  // Only absolute folders count, as the desktop's own rules say of these variables.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/') {
    return std::filesystem::path(cache) / "memory-run" / "font";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return std::filesystem::path(home) / ".cache" / "memory-run" / "font";
  }
  return {};
}

std::optional<std::string> find_font_file(const std::string& family) {
  const Fontconfig fc;
  if (fc.library == nullptr) return std::nullopt;
  // A private configuration rather than the library's global one, so nothing of
  // fontconfig outlives the lookup.
  FcConfig* config = fc.init_load_config_and_fonts();
  if (config == nullptr) return std::nullopt;
  std::optional<std::string> found;
  if (FcPattern* pattern = fc.name_parse(reinterpret_cast<const FcChar8*>(family.c_str()))) {
    // Bitmap faces come in a few fixed sizes; the game asks for any pixel size.
    fc.pattern_add_bool(pattern, FC_SCALABLE, FcTrue);
    found = match_file(fc, config, pattern);
    fc.pattern_destroy(pattern);
  }
  fc.config_destroy(config);
  if (found && !is_font_file(*found)) found.reset();
  return found;
}

std::optional<std::string> game_font_file(const FontOpener& opens) {
  bool none = false;
  auto found = cached_font_file(
      font_cache_path(),
      [&none] {
        auto file = find_font_file("sans-serif");
        none = !file;
        return file;
      },
      opens);
  if (none) std::fprintf(stderr, "memory-run: no sans-serif font found, text is not drawn\n");
  return found;
}

}  // namespace platform::sdl
