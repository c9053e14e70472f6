#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::pool_decoration {

/// Tapped, it switches between the party music, to which it dances, and the gentle tune.
class PartySpeaker : public ScenePart {
public:
    PartySpeaker(Node& scene, Node* floor);

    void touchBegan(Vec2 point);

private:
    enum class State { Off, SwitchingOn, On };

    void switchOn();
    void switchOff();
    void speaker_sound1_method() { state_ = State::On; }
    void speaker_sound2_method() { state_ = State::Off; }

    Sprite* touchBox_;
    Skeleton* skeleton_;
    Particles* notes_;
    Spacer taps_;
    State state_ = State::Off;
};

}  // namespace game::pool_decoration
