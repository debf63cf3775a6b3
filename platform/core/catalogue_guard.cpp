#include "platform/core/catalogue_guard.h"

#include <clocale>
#include <cstdlib>
#include <set>
#include <string_view>
#include <system_error>

#include "platform/core/quoted_input.h"
#include "platform/core/regular_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// "de" of "de_AT.UTF-8@euro": gettext tries the variants of a name, all with its language.
std::string language_of(std::string_view name) {
  return std::string(name.substr(0, name.find_first_of("_.@")));
}

// What gettext looks up: nothing in the C locale, else the LANGUAGE list, else the locale.
// Both are taken, so every folder it may try is looked at.
std::set<std::string> session_languages() {
  const char* locale = std::setlocale(LC_MESSAGES, nullptr);
  if (locale == nullptr || std::string_view(locale) == "C" || std::string_view(locale) == "POSIX")
    return {};
  std::set<std::string> languages{language_of(locale)};
  const char* list = std::getenv("LANGUAGE");
  for (std::string_view rest = list != nullptr ? list : ""; !rest.empty();) {
    const std::size_t colon = rest.find(':');
    languages.insert(language_of(rest.substr(0, colon)));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return languages;
}

}  // namespace

std::optional<std::string> catalogue_in_the_way(const std::string& domain,
                                                const fs::path& locale_dir) {
  const std::set<std::string> languages = session_languages();
  if (languages.empty()) return std::nullopt;
  std::error_code error;
  for (fs::directory_iterator folder(locale_dir, error), end; !error && folder != end;
       folder.increment(error)) {
    if (!languages.contains(language_of(folder->path().filename().string()))) continue;
    const fs::path catalogue = folder->path() / "LC_MESSAGES" / (domain + ".mo");
    if (const auto what = not_regular_file(catalogue))
      return quoted_input(catalogue.string()) + " is " + *what;
  }
  return std::nullopt;
}

}  // namespace platform
