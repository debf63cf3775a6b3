#include "platform/backends/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace platform::sdl {
namespace {

std::optional<std::string> match_file(FcConfig* config, FcPattern* pattern) {
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match == nullptr) return std::nullopt;
  std::optional<std::string> found;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    found = reinterpret_cast<const char*>(file);
  }
  FcPatternDestroy(match);
  return found;
}

bool is_font_file(const std::string& file) {
  std::error_code error;
  return !file.empty() && std::filesystem::is_regular_file(file, error);
}

// Written beside and renamed over, so a reader never sees half a path.
void remember(const std::filesystem::path& cache, const std::string& file) {
  std::error_code error;
  std::filesystem::create_directories(cache.parent_path(), error);
  if (error) return;
  std::filesystem::path part = cache;
  part += ".part";
  {
    std::ofstream out(part, std::ios::trunc);
    out << file << '\n';
    if (!out.flush()) {
      std::filesystem::remove(part, error);
      return;
    }
  }
  std::filesystem::rename(part, cache, error);
  if (error) std::filesystem::remove(part, error);
}

}  // namespace

std::optional<std::string> cached_font_file(
    const std::filesystem::path& cache,
    const std::function<std::optional<std::string>()>& look_up) {
  if (!cache.empty()) {
    std::ifstream in(cache);
    std::string file;
    if (std::getline(in, file) && is_font_file(file)) return file;
  }
  std::optional<std::string> found = look_up();
  if (found && !cache.empty()) remember(cache, *found);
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
  // A private configuration rather than the library's global one, so nothing of
  // fontconfig outlives the lookup.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return std::nullopt;
  std::optional<std::string> found;
  if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()))) {
    // Bitmap faces come in a few fixed sizes; the game asks for any pixel size.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    found = match_file(config, pattern);
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  if (found && !is_font_file(*found)) found.reset();
  return found;
}

const std::optional<std::string>& game_font_file() {
  static const std::optional<std::string> file = [] {
    auto found = cached_font_file(font_cache_path(), [] { return find_font_file("sans-serif"); });
    if (!found) std::fprintf(stderr, "memory-run: no sans-serif font found, text is not drawn\n");
    return found;
  }();
  return file;
}

}  // namespace platform::sdl
