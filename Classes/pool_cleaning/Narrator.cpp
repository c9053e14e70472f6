/*
 * Plays the spoken lines and spaces them out with a delay run on marker_. While that runs,
 * prompt() and fillPause() do nothing, so they can be called repeatedly. say() neither checks the
 * pause nor starts one.
 */
#include "Classes/pool_cleaning/Narrator.h"

namespace game::pool_cleaning {

void Narrator::prompt(const char* line) {
    if (!isPausing()) prompt(line, static_cast<float>(randomBelow(5) + 1));
}

void Narrator::prompt(const char* line, float pause) {
    if (isPausing()) return;
    marker_->run(delay(pause));
    say(line);
}

void Narrator::say(const char* line) {
    audio().stopAllEffects();
    voice_ = audio().play(line);
}

void Narrator::fillPause(const char* sound, float pause) {
    if (isPausing()) return;
    marker_->run(delay(pause));
    voice_ = audio().play(sound);
}

void Narrator::praise() {
    if (randomBelow(20) % 2 == 0) AllApriciation();
}

// The clip is not kept in voice_, so hush() does not aim at it.
void Narrator::AllApriciation() {
    audio().stopAllEffects();
    playOneOf(std::array{"AHA .mp3", "GOOD JOB .mp3", "GREAT JOB .mp3", "PERFECT .mp3", "SUPERB .mp3", "VERY GOOD .mp3",
                         "THAT'S NICE .mp3", "THAT'S BEAUTIFUL.mp3"});
}

}  // namespace game::pool_cleaning
