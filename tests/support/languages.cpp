/*
 * Reads the language list and the PO files from the source folder, and switches the language of
 * the whole process while a SessionLanguage lives. The readers build a new container on each call,
 * and a file that cannot be opened gives an empty one. SessionLanguage works through environment
 * variables and the process locale, so two of them should not overlap.
 */
#include "support/languages.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/translate.h"

namespace test_support {
namespace {

const std::filesystem::path kPoDir = MEMORY_RUN_PO_DIR;

std::string unquote(const std::string& quoted) {
  std::string out;
  // The loop leaves out the first and last characters, the quotes. Within them \n becomes a
  // newline and \" a plain quote; the bound on i + 2 keeps the closing quote from being taken as
  // an escaped character.
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 2 < quoted.size()) {
      ++i;
      out += quoted[i] == 'n' ? '\n' : quoted[i];
    } else {
      out += quoted[i];
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> shipped_languages() {
  std::vector<std::string> languages;
  std::ifstream in(kPoDir / "LINGUAS");
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') languages.push_back(line);
  }
  return languages;
}

std::map<std::string, std::string> language_locales() {
  std::map<std::string, std::string> locales;
  std::istringstream pairs(MEMORY_RUN_LANGUAGE_LOCALES);
  for (std::string pair; pairs >> pair;) {
    // Splits at the first equals sign: "de=de_DE.UTF-8" gives the key "de" and the value
    // "de_DE.UTF-8".
    const std::size_t equals = pair.find('=');
    locales[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  return locales;
}

std::map<std::string, std::string> read_catalogue(const std::string& language) {
  std::map<std::string, std::string> messages;
  std::ifstream in(kPoDir / (language + ".po"));
  std::string msgid;
  std::string msgstr;
  std::string* filling = nullptr;
  bool any = false;
  const auto flush = [&] {
    // An entry is stored only when the next msgid begins, so `any` keeps the first flush from
    // storing an empty one.
    if (any) messages[msgid] = msgstr;
    msgid.clear();
    msgstr.clear();
  };
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("msgid ")) {
      flush();
      any = true;
      filling = &msgid;
      msgid = unquote(line.substr(6));
    } else if (line.starts_with("msgstr ")) {
      filling = &msgstr;
      msgstr = unquote(line.substr(7));
    } else if (line.starts_with("\"") && filling != nullptr) {
      *filling += unquote(line);
    } else {
      // A comment, a blank line or another keyword ends the text, so quoted lines after it are not
      // joined to the wrong string.
      filling = nullptr;
    }
  }
  // No msgid follows the last entry, so it is stored here.
  flush();
  return messages;
}

SessionLanguage::SessionLanguage(const std::string& language) {
  setenv("LC_ALL", "C.UTF-8", 1);  // built into glibc: no locale needs generating
  setenv("LANGUAGE", language.c_str(), 1);
  platform::set_up_translations("memory-run", MEMORY_RUN_LOCALE_DIR);
}

SessionLanguage::~SessionLanguage() {
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
  // In the C locale gettext returns the source texts unchanged.
  std::setlocale(LC_MESSAGES, "C");
}

}  // namespace test_support
