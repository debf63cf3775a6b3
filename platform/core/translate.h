#pragma once
// The player's language, through gettext. The game writes its own texts in its code, as it
// always has; each text a player reads goes through tr(), which gives the catalogue's
// translation for the session's language, or the text itself. Markup and numbers stay out
// of the catalogue: the code adds them around what tr() gives.
//
//   label.text = "[center]" + fill_number(tr("SCORE: %d"), score) + " [/center]";
//   constexpr const char* kNames[] = {tr_noop("easy"), ...};  // listed, translated when shown
#include <filesystem>
#include <string>

namespace platform {

/// The translation of `msgid` in the language set up by set_up_translations(), or `msgid`
/// itself; valid for the life of the process.
const char* tr(const char* msgid);

/// Marks a text for the catalogue where it is listed; tr() translates it where it is shown.
constexpr const char* tr_noop(const char* msgid) { return msgid; }

/// `pattern` with its first "%d" replaced by `value` in decimal; a translation that lost
/// its "%d" shows without the number rather than breaking the text.
std::string fill_number(const std::string& pattern, long long value);

/// Takes the language from the session (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in gettext's
/// order, also where that locale is not installed) for messages only, and finds `domain`'s
/// catalogues under `locale_dir`
/// (`locale_dir`/LANG/LC_MESSAGES/`domain`.mo). Numbers, character classes and everything
/// else stay in the C locale, so files and state lines read and print alike everywhere.
void set_up_translations(const std::string& domain, const std::filesystem::path& locale_dir);

/// From the next tr() on, the texts speak `language` (a catalogue's, "de"), or again the
/// session's for "". A language without a catalogue gives the game's own texts.
void use_language(const std::string& language);

}  // namespace platform
