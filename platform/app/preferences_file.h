#pragma once
// The player's options in settings.json, beside the window's state: "volume" (0 to 100, a
// step of 10), "motion" ("full" or "calm"; absent until the player chooses, so that the
// desktop's wish holds) and "language" ("" for the desktop's, else one the game speaks).
// Each member stands on its own: a damaged one gives its default and one line on stderr,
// the others are kept. Headless runs neither read nor write them.
//
//   Preferences saved = load_preferences(files, {"de", "fr"});
//   add_preference_members(saved, object);  // into the object written
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/preferences.h"
#include "platform/core/user_files.h"

namespace platform {

/// The options in `object`; `file` names it in the line about each damaged member, and
/// `languages` are those that may be chosen.
Preferences parse_preferences(const Json& object, const std::vector<std::string>& languages,
                              const std::string& file);
/// The members that keep `preferences`; a motion not chosen is left out.
void add_preference_members(const Preferences& preferences, Json& object);

/// The options kept in the data folder's settings.json. The defaults without one, and
/// without a word when the file as a whole cannot be read: the window's reading says so.
Preferences load_preferences(const UserFiles& files, const std::vector<std::string>& languages);

}  // namespace platform
