#include "platform/core/translate.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/core/catalogue_guard.h"
#include "platform/core/diagnostics.h"
#include "platform/core/session_language.h"

namespace platform {

namespace {

// The session's own LANGUAGE, to come back to.
std::optional<std::string> session_language;

// gettext caches what it found; naming the domain again is its documented way to say
// that the environment has changed.
void forget_found_translations() {
  if (const char* domain = textdomain(nullptr)) textdomain(std::string(domain).c_str());
}

}  // namespace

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
  const char* language = std::getenv("LANGUAGE");
  session_language = language != nullptr ? language : "";
  // Set now, while the process has one thread: a later change then replaces the entry in
  // place instead of growing the environment under a thread that reads it.
  setenv("LANGUAGE", session_language->c_str(), 1);
}

void use_language(const std::string& language) {
  if (!session_language) session_language = "";
  setenv("LANGUAGE", language.empty() ? session_language->c_str() : language.c_str(), 1);
  std::setlocale(LC_MESSAGES, "");
  // gettext reads LANGUAGE only outside the C locale; C.UTF-8 is built into the C library.
  // Also for the desktop's own language, whose locale may never have been generated.
  const char* now = std::setlocale(LC_MESSAGES, nullptr);
  if (now == nullptr || std::string_view(now) == "C" || std::string_view(now) == "POSIX") {
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  }
  forget_found_translations();
}

}  // namespace platform
