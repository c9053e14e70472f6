/*
 * Plays lines and noises through one remembered sound id, and holds at most one prompt for later.
 * promptAfter stores the prompt and starts a timer; voice_over empties the store as it speaks.
 */
#include "Classes/smoothie/Voice.h"

#include <utility>

namespace game::smoothie {
namespace {

/// One cat in seven drinks in silence.
constexpr std::array<const char*, 7> kPraise = {"I LOVE THIS SMOOTHIE .mp3",
                                                "LOVE THIS FLAVORE .mp3",
                                                "THANKS FOR THE HELP .mp3",
                                                "AW YUMMY .mp3",
                                                "IT'S SO TASTY.mp3",
                                                "VERY DELICIOUS .mp3",
                                                nullptr};

}  // namespace

void Voice::promptAfter(float seconds, Prompt prompt) {
    // A newer prompt takes the place of one still waiting, and a timer that finds None says
    // nothing.
    pending_voice = prompt;
    after(seconds, &Voice::voice_over);
}

void Voice::voice_over() {
    switch (std::exchange(pending_voice, Prompt::None)) {
        case Prompt::FreshFruit: return say("WOW THE INGREDIENTS ARE SO FRESH .mp3");
        case Prompt::SwitchOn: return say("SWITCH ON THE MIXER .mp3");
        case Prompt::Enjoy: return say("AW TIME TO ENJOY THE SMOOTHIE NOW .mp3");
        case Prompt::None: return;
    }
}

void Voice::say(const char* line) {
    // This comes before voice_id is overwritten, as the old sound could not be reached afterwards.
    sound_stop();
    voice_id = audio().play(line);
}

void Voice::appreciation_sound() {
    // On the null entry, the sound that is playing is not cut off either.
    if (const char* line = randomOf(kPraise)) say(line);
}

void Voice::runMixer() {
    voice_id = audio().playLooped("mixer.mp3");
    // A loop has no end of its own. The timer stops whatever voice_id names by then.
    restart(2.1f, &Voice::sound_stop);
}

void Voice::startPourSound() {
    voice_id = audio().play("water pour in jar.mp3");
}

}  // namespace game::smoothie
