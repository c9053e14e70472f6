#pragma once

#include "Classes/toolkit/Customers.h"

namespace game::trip {

/// The cats who bring their bags, and their moods.
class Travellers final : public Customers {
public:
    /// A cat falls silent on `voice` when it has clapped.
    Travellers(Node& layer, SoundChannel& voice);

    void walkIn();
    void walkOff();
    void enter(MoodStep step) override;

private:
    SoundChannel& voice_;
};

}  // namespace game::trip
