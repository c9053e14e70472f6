#pragma once

#include "Classes/toolkit/SpeakerSwitch.h"
#include "Classes/toolkit/Toolkit.h"

namespace game::pool_decoration {

/// Tapped, it switches between the party music, to which it dances, and the gentle tune.
class PartySpeaker {
public:
    PartySpeaker(Node& scene, Node* floor);

    void touchBegan(Vec2 point);

private:
    void setDancing(bool dancing);

    Sprite* touchBox_;
    Skeleton* skeleton_;
    Particles* notes_;
    SpeakerSwitch switch_;
};

}  // namespace game::pool_decoration
