/*
 * Plays the cat's spoken lines through one channel, so that two never overlap. A request is stored
 * and a timer set; when it fires, the stored line is taken and its file played. Line::None has no
 * file and stands for silence.
 */
#include "Classes/spa/Voice.h"

#include <utility>

#include "Classes/toolkit/Chance.h"

namespace game::spa {
namespace {

const char* fileOf(Line line) {
    switch (line) {
        case Line::NoMorePimples: return "AW NO MORE PIMPLES .mp3";
        case Line::LoveTheEyeMask: return "AW I LOVE THE EYE MASK .mp3";
        case Line::LeaveItOn: return "LEAVE IT FOR SOMETIME.mp3";
        case Line::TimeForPedicure: return "TIME TO DO THE PEDICURE .mp3";
        case Line::LoveThis: return "I LOVE THIS 1.mp3";
        case Line::Ticklish: return "HO I AM FEELING TICKLISH .mp3";
        case Line::NoMoreHair: return "NO MORE UNWANTED HAIR .mp3";
        case Line::GoodToBeDry: return "FEELING GOOD AFTER GETTING DRY .mp3";
        case Line::GoodAfterTheDryer: return "FEELING GOOD AFTER THE DRYER .mp3";
        case Line::TimeForTheMask: return "TIME TO PUT ON THE MASK .mp3";
        case Line::RefreshingShower: return "IT'S SO REFRESHING AFTER THE SHOWER.mp3";
        case Line::VeryRefreshing: return "VERY REFRESHING .mp3";
        case Line::None: break;
    }
    return nullptr;
}

}  // namespace

void Voice::say(Line line, float wait) {
    pending_voice = line;
    after(wait, &Voice::audioSound);
}

void Voice::sayEither(Line first, Line second, float wait) {
    say(randomBelow(2) == 0 ? first : second, wait);
}

void Voice::audioSound() {
    // Stopping comes first and does not depend on a pending line, which is how a bare call
    // silences the voice. The exchange empties the slot, so a second call does not repeat the
    // line.
    channel_.stop();
    if (const char* file = fileOf(std::exchange(pending_voice, Line::None))) channel_.play(file);
}

}  // namespace game::spa
