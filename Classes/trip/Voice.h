#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::trip {

/// What is said during the packing, starting with the welcome.
class Voice final : public ScenePart {
public:
    explicit Voice(Node& layer);

    void appreciation_sound();
    void wrong_sound();
    void sayGoodbye();
    SoundChannel& channel() { return channel_; }

private:
    void time_to_trip();
    void pack_the_bag();

    SoundChannel channel_;
    Spacer voice_ready;
};

}  // namespace game::trip
