#include "Game_world/scripts/languages.h"

#include <algorithm>

#include "platform/core/translate.h"

namespace game {
namespace {

const Language* find_language(std::string_view code) {
  const auto found =
      std::find_if(kLanguages.begin(), kLanguages.end(),
                   [code](const Language& language) { return language.code == code; });
  return found != kLanguages.end() ? &*found : nullptr;
}

}  // namespace

std::vector<std::string> language_codes() {
  std::vector<std::string> codes;
  codes.reserve(kLanguages.size());
  for (const Language& language : kLanguages) codes.emplace_back(language.code);
  return codes;
}

std::string next_language(std::string_view code) {
  if (code.empty()) return kLanguages.front().code;
  const Language* language = find_language(code);
  // Past the last, or a code the game does not know: back to the desktop's.
  if (language == nullptr || language == &kLanguages.back()) return {};
  return (language + 1)->code;
}

std::string language_name(std::string_view code) {
  if (const Language* language = find_language(code)) return language->name;
  // TRANSLATORS: on the options panel, the language the desktop session speaks, chosen
  // until the player picks one by name.
  return platform::tr("the desktop's language");
}

}  // namespace game
