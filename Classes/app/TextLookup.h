#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr const char* kLanguageChosenKey = "IsLocalAppLanguage";
inline constexpr const char* kChosenLanguageKey = "MyMultiLanguageID";

/// The display text for an English key: always the English one, or the key itself if the text list has none.
std::string QelMultiLanguageString(const std::string& key);

/// The id of a two-letter language code; English for a code that is not in the table.
int languageIdOf(std::string_view code);
/// The language chosen in the game, or English.
int storedLanguage();

}  // namespace game
