#include "platform/core/session_language.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool is_c_locale(std::string_view name) { return name == "C" || name == "POSIX"; }

// A language whose own texts are the game's: no catalogue, and no reason to look further.
bool is_the_game_own(std::string_view name) {
  const std::string_view language = name.substr(0, name.find_first_of("_.@"));
  return is_c_locale(name) || language == "C" || language == "en";
}

// Names a catalogue may be known by where the session uses another: regions that read
// the same script, and codes that were renamed.
std::string_view stand_in(std::string_view name) {
  struct Pair {
    std::string_view from, to;
  };
  static constexpr Pair kStandIns[] = {
      {"zh_HK", "zh_TW"}, {"zh_MO", "zh_TW"}, {"zh_SG", "zh_CN"}, {"zh_MY", "zh_CN"},
      {"no", "nb"},       {"iw", "he"},       {"in", "id"},
  };
  for (const Pair& pair : kStandIns) {
    if (pair.from == name) return pair.to;
  }
  return {};
}

// gettext's order for "ll_CC.codeset@mod": ll_CC@mod, ll@mod, ll_CC, ll; the codeset never
// matters, the catalogues being UTF-8.
std::vector<std::string> variants(std::string_view name) {
  const std::size_t at = name.find('@');
  const std::string modifier = at == std::string_view::npos ? "" : std::string(name.substr(at));
  name = name.substr(0, at);
  name = name.substr(0, name.find('.'));
  const std::string with_region(name);
  const std::string language(name.substr(0, name.find('_')));
  std::vector<std::string> out;
  if (!modifier.empty()) out = {with_region + modifier, language + modifier};
  out.push_back(with_region);
  out.push_back(language);
  std::vector<std::string> with_stand_ins;
  for (const std::string& variant : out) {
    if (std::find(with_stand_ins.begin(), with_stand_ins.end(), variant) != with_stand_ins.end())
      continue;
    with_stand_ins.push_back(variant);
    if (const std::string_view other = stand_in(variant); !other.empty())
      with_stand_ins.emplace_back(other);
  }
  return with_stand_ins;
}

// The names the session asks for, in order, up to the first that means the game's texts.
std::vector<std::string> candidates(const SessionLocale& session) {
  std::string_view locale = session.lc_all;
  if (locale.empty()) locale = session.lc_messages;
  if (locale.empty()) locale = session.lang;
  // gettext ignores LANGUAGE under the C locale; C.UTF-8 is a locale of its own.
  if (locale.empty() || is_c_locale(locale)) return {};
  std::vector<std::string_view> names;
  for (std::string_view rest = session.language; !rest.empty();) {
    const std::size_t colon = rest.find(':');
    if (colon != 0) names.push_back(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  if (names.empty()) names.push_back(locale);
  std::vector<std::string> out;
  for (const std::string_view name : names) {
    if (is_the_game_own(name)) break;
    for (std::string& variant : variants(name)) out.push_back(std::move(variant));
  }
  return out;
}

}  // namespace

SessionLocale SessionLocale::from_environment() {
  return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

std::optional<std::string> choose_language(const SessionLocale& session,
                                           const std::vector<std::string>& available) {
  for (const std::string& candidate : candidates(session)) {
    if (std::find(available.begin(), available.end(), candidate) != available.end())
      return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> find_session_language(const std::string& domain,
                                                 const std::string& locale_dir) {
  const SessionLocale session = SessionLocale::from_environment();
  // A few lookups, not a walk through a system folder of hundreds of languages. A catalogue
  // that is there but no file still counts: it is refused later, and no other language
  // takes its place.
  std::vector<std::string> available;
  for (const std::string& candidate : candidates(session)) {
    std::error_code error;
    const std::filesystem::path catalogue =
        std::filesystem::path(locale_dir) / candidate / "LC_MESSAGES" / (domain + ".mo");
    if (std::filesystem::exists(catalogue, error)) available.push_back(candidate);
  }
  return choose_language(session, available);
}

void follow_session_language(const std::string& domain, const std::string& locale_dir) {
  const bool installed = std::setlocale(LC_MESSAGES, "") != nullptr;
  const std::optional<std::string> language = find_session_language(domain, locale_dir);
  // gettext reads LANGUAGE at each lookup; "C" there means the texts as written.
  setenv("LANGUAGE", language.value_or("C").c_str(), 1);
  // Under "C" gettext would not look at LANGUAGE at all; C.UTF-8 is built into glibc.
  if (language && !installed) std::setlocale(LC_MESSAGES, "C.UTF-8");
}

}  // namespace platform
