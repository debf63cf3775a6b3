#include "platform/backends/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>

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

}  // namespace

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
  std::error_code error;
  if (found && !std::filesystem::is_regular_file(*found, error)) found.reset();
  return found;
}

const std::optional<std::string>& game_font_file() {
  static const std::optional<std::string> file = [] {
    auto found = find_font_file("sans-serif");
    if (!found) std::fprintf(stderr, "memory-run: no sans-serif font found, text is not drawn\n");
    return found;
  }();
  return file;
}

}  // namespace platform::sdl
