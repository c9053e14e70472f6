/*
 * Turns taps into changes between two tunes, with the music and the dance changing at once and the
 * state following 1.5 seconds later by timer.
 */
#include "Classes/toolkit/SpeakerSwitch.h"

namespace game {
namespace {

constexpr float kSwitchingSeconds = 1.5f;

}  // namespace

SpeakerSwitch::SpeakerSwitch(Node& layer, std::function<void(bool)> setDancing)
    : ScenePart(layer), setDancing_(std::move(setDancing)), taps_(layer) {}

void SpeakerSwitch::tap() {
    // The state is tested first, so a tap ignored while switching on does not use up the spacer.
    if (state_ == State::SwitchingOn || !taps_.take(0.3f)) return;
    // Called before the state changes: Off at this point means that the dance is to start.
    setDancing_(state_ == State::Off);
    if (state_ == State::Off) {
        state_ = State::SwitchingOn;
        after(kSwitchingSeconds, &SpeakerSwitch::speaker_sound1_method);
        playPartyMusic();
    } else {
        after(kSwitchingSeconds, &SpeakerSwitch::speaker_sound2_method);
        playGentleMusic();
    }
}

}  // namespace game
