#pragma once
// The shipped languages as the tests see them: the list in po/LINGUAS, each one's desktop
// locale, its catalogue's messages, and the session language of the test process.
#include <map>
#include <string>
#include <vector>

namespace test_support {

/// po/LINGUAS, in order.
std::vector<std::string> shipped_languages();
/// Each shipped language with the locale its desktop session has ("de" -> "de_DE.UTF-8").
std::map<std::string, std::string> language_locales();
/// The messages of po/LANGUAGE.po, source text to translation; the header under "".
std::map<std::string, std::string> read_catalogue(const std::string& language);

/// The test process speaks `language` (a gettext language, "de") until destruction, as the
/// program would at start; then the C locale again, so later tests read the game's texts.
class SessionLanguage {
 public:
  explicit SessionLanguage(const std::string& language);
  ~SessionLanguage();
  SessionLanguage(const SessionLanguage&) = delete;
  SessionLanguage& operator=(const SessionLanguage&) = delete;
};

}  // namespace test_support
