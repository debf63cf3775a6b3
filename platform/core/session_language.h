#pragma once
// Which of the game's languages the session asks for, as gettext would find it, but from
// the variables themselves: a desktop may set LANG=ja_JP.UTF-8 where that locale was never
// generated (containers, minimal installs), and setlocale() then leaves gettext in "C".
//
//   choose_language(SessionLocale::from_environment(), {"de", "zh_TW"});  // zh_HK: "zh_TW"
//   follow_session_language("memory-run", dir);  // before bindtextdomain()
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The locale variables as the session has them; an unset one is empty.
struct SessionLocale {
  std::string language;  // LANGUAGE: a list, "fr_CA:fr:de"
  std::string lc_all;
  std::string lc_messages;
  std::string lang;

  static SessionLocale from_environment();
};

/// The first of `available` (catalogue names: "de", "pt_BR") that the session asks for:
/// LANGUAGE's list, honoured unless the messages locale (LC_ALL, else LC_MESSAGES, else
/// LANG) is unset, "C" or "POSIX"; else that locale itself. Each name is tried as
/// ll_CC@mod, ll@mod, ll_CC, ll, each with its usual stand-in (zh_HK reads zh_TW, no reads
/// nb). nullopt for the game's own texts: an English or C name before any match ends the
/// search.
std::optional<std::string> choose_language(const SessionLocale& session,
                                           const std::vector<std::string>& available);

/// choose_language() over the languages that have a `domain` catalogue under `locale_dir`
/// (`locale_dir`/NAME/LC_MESSAGES/`domain`.mo); only the session's candidates are looked at.
std::optional<std::string> find_session_language(const std::string& domain,
                                                 const std::string& locale_dir);

/// Sets up LC_MESSAGES from the session and makes gettext take find_session_language()'s
/// choice, also where the session's locale is not installed; with none, the game's texts.
void follow_session_language(const std::string& domain, const std::string& locale_dir);

}  // namespace platform
