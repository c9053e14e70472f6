#pragma once

#include <functional>

#include "Classes/toolkit/Sounds.h"

namespace game {

/// What taps on the pool-side speaker do: they switch between the party music and the gentle tune, but not too fast.
class SpeakerSwitch : public ScenePart {
public:
    /// `setDancing` starts and stops the speaker's dance and its notes.
    SpeakerSwitch(Node& layer, std::function<void(bool)> setDancing);

    void tap();

private:
    enum class State { Off, SwitchingOn, On };

    void speaker_sound1_method() { state_ = State::On; }
    void speaker_sound2_method() { state_ = State::Off; }

    std::function<void(bool)> setDancing_;
    Spacer taps_;
    State state_ = State::Off;
};

}  // namespace game
