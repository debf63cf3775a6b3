#pragma once
// The languages a player can choose on the options panel, each named as its own speakers
// name it, in the order the panel offers them after the desktop's own. Every catalogue
// under po/ has its row; English is the game's own texts.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Language {
  const char* code;  // the catalogue's name, as settings.json and state lines hold it
  const char* name;  // in the language itself: never translated
};

inline constexpr std::array<Language, 31> kLanguages = {{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"pt_BR", "Português (Brasil)"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"cs", "Čeština"},
    {"sv", "Svenska"},
    {"tr", "Türkçe"},
    {"el", "Ελληνικά"},
    {"ru", "Русский"},
    {"uk", "Українська"},
    {"ja", "日本語"},
    {"zh_CN", "简体中文"},
    {"zh_TW", "繁體中文"},
    {"ko", "한국어"},
    {"ar", "العربية"},
    {"he", "עברית"},
    {"fa", "فارسی"},
    {"hi", "हिन्दी"},
    {"th", "ไทย"},
    {"vi", "Tiếng Việt"},
    {"id", "Bahasa Indonesia"},
    {"hu", "Magyar"},
    {"ro", "Română"},
    {"fi", "Suomi"},
    {"da", "Dansk"},
    {"nb", "Norsk bokmål"},
    {"ca", "Català"},
}};

/// Every code of kLanguages, for the shell to check a saved choice against.
std::vector<std::string> language_codes();
/// The choice after `code`: from the desktop's ("") through kLanguages and round again.
std::string next_language(std::string_view code);
/// What the panel shows for `code`: its own name, or the desktop's, translated.
std::string language_name(std::string_view code);

}  // namespace game
