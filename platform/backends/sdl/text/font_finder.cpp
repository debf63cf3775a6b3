#include "platform/backends/sdl/text/font_finder.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/core/diagnostics.h"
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
  decltype(&FcFontSort) font_sort = nullptr;
  decltype(&FcFontSetDestroy) font_set_destroy = nullptr;
  decltype(&FcPatternGetString) pattern_get_string = nullptr;
  decltype(&FcPatternGetInteger) pattern_get_integer = nullptr;
  decltype(&FcPatternGetBool) pattern_get_bool = nullptr;
  decltype(&FcPatternDestroy) pattern_destroy = nullptr;

  Fontconfig() {
    library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      platform::warn(platform::formatted("cannot load fontconfig: %s", dlerror()));
      return;
    }
    const bool found =
        take(init_load_config_and_fonts, "FcInitLoadConfigAndFonts") &&
        take(config_destroy, "FcConfigDestroy") && take(name_parse, "FcNameParse") &&
        take(pattern_add_bool, "FcPatternAddBool") &&
        take(config_substitute, "FcConfigSubstitute") &&
        take(default_substitute, "FcDefaultSubstitute") && take(font_sort, "FcFontSort") &&
        take(font_set_destroy, "FcFontSetDestroy") &&
        take(pattern_get_string, "FcPatternGetString") &&
        take(pattern_get_integer, "FcPatternGetInteger") &&
        take(pattern_get_bool, "FcPatternGetBool") && take(pattern_destroy, "FcPatternDestroy");
    if (!found) {
      platform::warn(platform::formatted("cannot load fontconfig: %s", dlerror()));
      library = nullptr;
    }
  }

  template <typename Function>
  bool take(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
  }
};

// The faces in fontconfig's order for `pattern`, trimmed to those that add characters, as
// the desktop's text layout walks them for a character the first lacks.
FontFaces sorted_faces(const Fontconfig& fc, FcConfig* config, FcPattern* pattern) {
  fc.config_substitute(config, pattern, FcMatchPattern);
  fc.default_substitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = fc.font_sort(config, pattern, FcTrue, nullptr, &result);
  if (sorted == nullptr) return {};
  FontFaces faces;
  for (int i = 0; i < sorted->nfont; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcChar8* file = nullptr;
    int index = 0;
    FcBool scalable = FcFalse;
    // Bitmap faces come in a few fixed sizes; the game asks for any pixel size.
    if (fc.pattern_get_bool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable ||
        fc.pattern_get_string(font, FC_FILE, 0, &file) != FcResultMatch) {
      continue;
    }
    fc.pattern_get_integer(font, FC_INDEX, 0, &index);
    FontFace face{reinterpret_cast<const char*>(file), index};
    // A path that would not stay one line of the cache is no path fontconfig should give.
    if (face.file.find('\n') == std::string::npos && is_font_file(face) &&
        std::find(faces.begin(), faces.end(), face) == faces.end())
      faces.push_back(std::move(face));
  }
  fc.font_set_destroy(sorted);
  return faces;
}

// Letters, digits and hyphens: such a tag is safe as a file name and says nothing but a
// language in a fontconfig pattern.
bool plain_tag(const std::string& language) {
  return !language.empty() && language.size() <= 32 &&
         std::all_of(language.begin(), language.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
         });
}

// A cache line: the face's index, one space, the file's path.
std::optional<FontFace> parsed_face(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == 0 || space == std::string_view::npos || space > 4 || space + 1 == line.size())
    return std::nullopt;
  int index = 0;
  for (const char digit : line.substr(0, space)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    index = index * 10 + (digit - '0');
  }
  return FontFace{std::string(line.substr(space + 1)), index};
}

// A few hundred faces at most, whatever lies at the cache's name.
constexpr std::size_t kMaxCacheBytes = std::size_t{64} << 10;

// The faces the cache lists, a line each; nothing when any line is not one.
FontFaces cached_faces(const std::filesystem::path& cache) {
  const std::optional<std::string> text = read_small_file(cache, kMaxCacheBytes).text;
  if (!text) return {};
  FontFaces faces;
  for (std::size_t start = 0; start < text->size();) {
    const std::size_t end = std::min(text->find('\n', start), text->size());
    const std::optional<FontFace> face =
        parsed_face(std::string_view(*text).substr(start, end - start));
    if (!face) return {};
    faces.push_back(*face);
    start = end + 1;
  }
  return faces;
}

// Written beside and renamed over, so a reader never sees half a path; at a name no one
// can guess, so nothing planted in the cache folder is written through.
void remember(const std::filesystem::path& cache, const FontFaces& faces) {
  std::error_code error;
  std::filesystem::create_directories(cache.parent_path(), error);
  if (error) return;
  int failure = 0;
  const std::optional<NewFile> part =
      create_new_file(cache.parent_path(), cache.filename().string(), 0644, failure);
  if (!part) return;
  // The list's tail goes where it would not be read back: the faces it names come last,
  // for characters no face before them has.
  std::string lines;
  for (const FontFace& face : faces) {
    std::string line = std::to_string(face.index) + " " + face.file + "\n";
    if (lines.size() + line.size() > kMaxCacheBytes) break;
    lines += line;
  }
  bool written = file_io::write_all_synced(part->fd, lines) == 0;
  written = ::close(part->fd) == 0 && written;
  if (written) std::filesystem::rename(part->path, cache, error);
  if (!written || error) std::filesystem::remove(part->path, error);
}

}  // namespace

bool is_font_file(const FontFace& face) {
  std::error_code error;
  return !face.file.empty() && std::filesystem::is_regular_file(face.file, error);
}

FontFaces cached_font_faces(const std::filesystem::path& cache,
                            const std::function<FontFaces()>& look_up, const FontOpener& opens) {
  std::optional<FontFace> refused;
  if (!cache.empty()) {
    FontFaces faces = cached_faces(cache);
    if (!faces.empty() && opens(faces.front())) return faces;
    std::error_code ignored;
    std::filesystem::remove(cache, ignored);
    if (!faces.empty()) refused = faces.front();
  }
  FontFaces found = look_up();
  // fontconfig may still name the face that just failed: opening it again tells nothing.
  if (found.empty() || found.front() == refused || !opens(found.front())) return {};
  if (!cache.empty()) remember(cache, found);
  return found;
}

std::filesystem::path font_cache_path(const std::string& language) {
  const std::string name = plain_tag(language) ? language : "default";
  // Only absolute folders count, as the desktop's own rules say of these variables.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/') {
    return std::filesystem::path(cache) / "memory-run" / "fonts" / name;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return std::filesystem::path(home) / ".cache" / "memory-run" / "fonts" / name;
  }
  return {};
}

FontFaces find_font_faces(const std::string& language) {
  const Fontconfig fc;
  if (fc.library == nullptr) return {};
  // A private configuration rather than the library's global one, so nothing of
  // fontconfig outlives the lookup.
  FcConfig* config = fc.init_load_config_and_fonts();
  if (config == nullptr) return {};
  FontFaces found;
  const std::string name =
      plain_tag(language) ? "sans-serif:lang=" + language : std::string("sans-serif");
  if (FcPattern* pattern = fc.name_parse(reinterpret_cast<const FcChar8*>(name.c_str()))) {
    found = sorted_faces(fc, config, pattern);
    fc.pattern_destroy(pattern);
  }
  fc.config_destroy(config);
  return found;
}

FontFaces game_font_faces(const std::string& language, const FontOpener& opens) {
  bool none = false;
  FontFaces found = cached_font_faces(
      font_cache_path(language),
      [&] {
        FontFaces faces = find_font_faces(language);
        none = faces.empty();
        return faces;
      },
      opens);
  if (none) platform::warn("no sans-serif font found, text is not drawn");
  return found;
}

}  // namespace platform::sdl
