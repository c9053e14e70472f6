/*
 * Looks up display texts and turns language codes into ids. An id is a position, both in
 * kLanguageCodes and among the texts under a key, and kEnglish is the shared fallback.
 */
#include "Classes/app/TextLookup.h"

#include <algorithm>
#include <array>

#include "Classes/app/Globals.h"
#include "engine/Services.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/files/Settings.h"

namespace game {
namespace {

// A code's position is its language id. Three have a leading blank, so no device ever matches them.
constexpr std::array<std::string_view, 55> kLanguageCodes = {
    "ad", "af", "ar", "be",  "bg", "bn", "bs", "ca", "cs", "da", "de", "el",  "em",  "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", " hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt",  " lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru",  "sk", "sl", "sq", "sr", "sv", "ta", "te", " th", "tr",  "uk", "ur", "vi", "zh"};

}  // namespace

std::string QelMultiLanguageString(const std::string& key) {
    globals.LanguageID = kEnglish;
    const auto list = files().load("MultiLanguage.plist", Property::parse);
    const Property* texts = list ? list->find(key) : nullptr;
    // Position 13 exists only from 14 items on; a missing list, a missing key or a shorter entry
    // gives back the key itself.
    return texts && std::ssize(texts->items()) > kEnglish ? texts->item(kEnglish).text() : key;
}

int languageIdOf(std::string_view code) {
    const auto found = std::ranges::find(kLanguageCodes, code);
    // "fr" stands at position 19 and gives 19. "hr" differs from the entry with the blank, so it
    // gives 13, the position of "en".
    return found == kLanguageCodes.end() ? kEnglish : static_cast<int>(found - kLanguageCodes.begin());
}

int storedLanguage() {
    // The flag has to tell whether a language was chosen, since id 0 is itself a valid position,
    // that of "ad".
    return settings().getBool(kLanguageChosenKey) ? settings().getInt(kChosenLanguageKey) : kEnglish;
}

}  // namespace game
