#include "platform/core/translate.h"

#include <libintl.h>

#include "platform/core/catalogue_guard.h"
#include "platform/core/diagnostics.h"
#include "platform/core/session_language.h"

namespace platform {

const char* tr(const char* msgid) { return gettext(msgid); }

std::string fill_number(const std::string& pattern, long long value) {
  std::string out = pattern;
  const std::size_t at = out.find("%d");
  if (at != std::string::npos) out.replace(at, 2, std::to_string(value));
  return out;
}

void set_up_translations(const std::string& domain, const std::filesystem::path& locale_dir) {
  // LC_MESSAGES alone: LC_NUMERIC would put a comma in the decimals of the state lines and
  // the records, and LC_CTYPE would change what tolower() and the like do.
  follow_session_language(domain, locale_dir.string());
  const auto in_the_way = catalogue_in_the_way(domain, locale_dir);
  if (in_the_way) platform::warn(*in_the_way + "; the game shows its own texts");
  // Under /dev/null no catalogue can be: gettext then opens nothing and every text stays.
  bindtextdomain(domain.c_str(), in_the_way ? "/dev/null" : locale_dir.c_str());
  // The catalogues are UTF-8 and so is the font's input, whatever the session's charset.
  bind_textdomain_codeset(domain.c_str(), "UTF-8");
  textdomain(domain.c_str());
}

}  // namespace platform
