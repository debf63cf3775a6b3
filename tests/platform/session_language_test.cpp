/*
 * Runs choose_language over a table of session locales and compares the catalogue it picks with
 * the expected one. Each row gives the four locale variables as plain strings, so the result does
 * not hang on the environment the test runs in. Rows differ in which variable wins, how a locale
 * name is cut down to a catalogue name, and when no catalogue is chosen at all.
 */
#include "platform/core/session_language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// The game's catalogues, as po/LINGUAS has them.
const std::vector<std::string> kShipped = {"de", "fr", "es", "it", "pt_BR", "nl", "pl",    "cs",
                                           "sv", "tr", "el", "ru", "uk",    "ja", "zh_CN", "zh_TW",
                                           "ko", "ar", "he", "fa", "hi",    "th", "vi",    "id",
                                           "hu", "ro", "fi", "da", "nb",    "ca"};

TEST(SessionLanguage, FoundAsDesktopProgramsFindIt) {
  struct Case {
    const char* name;
    SessionLocale session;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    // Empty both when no catalogue fits and when the session asks for English or the C locale,
    // which need none.
    std::optional<std::string> chosen;
    // Rows that leave this out are matched against kShipped; a row that needs a catalogue the game
    // lacks, such as sr@latin, brings its own list.
    std::vector<std::string> available = kShipped;
  };
  // With LANGUAGE "is:nl" the unshipped is gets skipped and nl is taken, but "is" alone gives
  // nothing, although LANG names German. LANGUAGE counts only under a real locale: LC_ALL "C"
  // silences it, while "C.UTF-8" lets "de" through. English or C at the head of the list ends the
  // search before a later de.
  const Case cases[] = {
      {"lang", {"", "", "", "ja_JP.UTF-8"}, "ja"},
      {"region_of_its_own", {"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
      {"region_to_language", {"", "", "", "de_AT.UTF-8"}, "de"},
      {"modifier_and_codeset", {"", "", "", "de_DE.ISO-8859-15@euro"}, "de"},
      {"no_language_stands_in_for_a_region", {"", "", "", "pt_PT.UTF-8"}, std::nullopt},
      {"language_of_a_region", {"", "", "", "pt_PT.UTF-8"}, "pt", {"pt_BR", "pt"}},
      {"hong_kong_reads_traditional", {"", "", "", "zh_HK.UTF-8"}, "zh_TW"},
      {"macau_reads_traditional", {"", "", "", "zh_MO.UTF-8"}, "zh_TW"},
      {"singapore_reads_simplified", {"", "", "", "zh_SG.UTF-8"}, "zh_CN"},
      {"taiwan", {"", "", "", "zh_TW.UTF-8"}, "zh_TW"},
      {"bare_chinese_guesses_no_script", {"", "", "", "zh"}, std::nullopt},
      {"bokmal", {"", "", "", "nb_NO.UTF-8"}, "nb"},
      {"norwegian", {"", "", "", "no_NO.UTF-8"}, "nb"},
      {"old_hebrew_code", {"", "", "", "iw_IL.UTF-8"}, "he"},
      {"latin_script_first", {"", "", "", "sr_RS.UTF-8@latin"}, "sr@latin", {"sr", "sr@latin"}},
      {"script_falls_back_to_language", {"", "", "", "sr_RS@latin"}, "sr", {"sr"}},
      {"unshipped", {"", "", "", "is_IS.UTF-8"}, std::nullopt},
      {"english", {"", "", "", "en_GB.UTF-8"}, std::nullopt},
      {"lc_messages_over_lang", {"", "", "de_DE.UTF-8", "fr_FR.UTF-8"}, "de"},
      {"lc_all_over_lc_messages", {"", "sv_SE.UTF-8", "de_DE.UTF-8", ""}, "sv"},
      {"language_over_lc_all", {"it", "sv_SE.UTF-8", "", ""}, "it"},
      {"language_list_skips_unshipped", {"is:nl", "", "", "is_IS.UTF-8"}, "nl"},
      {"language_list_with_empty_entries", {"::fr_CA", "", "", "de_DE.UTF-8"}, "fr"},
      {"language_list_alone_decides", {"is", "", "", "de_DE.UTF-8"}, std::nullopt},
      {"english_first_in_the_list", {"en_GB:en:de", "", "", "en_GB.UTF-8"}, std::nullopt},
      {"c_first_in_the_list", {"C:de", "", "", "de_DE.UTF-8"}, std::nullopt},
      {"language_under_c_utf8", {"de", "C.UTF-8", "", ""}, "de"},
      {"language_under_c", {"de", "C", "", "fr_FR.UTF-8"}, std::nullopt},
      {"language_under_posix", {"de", "", "POSIX", ""}, std::nullopt},
      {"language_without_a_locale", {"de", "", "", ""}, std::nullopt},
      {"c_utf8_alone", {"", "", "", "C.UTF-8"}, std::nullopt},
      {"nothing_set", {"", "", "", ""}, std::nullopt},
  };
  for (const Case& c : cases) {
    // The row's name is printed on a mismatch, and the loop goes on to the remaining rows.
    EXPECT_EQ(choose_language(c.session, c.available), c.chosen) << c.name;
  }
}

}  // namespace
}  // namespace platform
