#pragma once

#include "Classes/toolkit/Customers.h"

namespace game::trip_packing {

/// The cats who bring their bags, and their moods.
class Travellers final : public Customers {
public:
    enum Step {
        straight_idle_animation,
        idle_happy,
        happy_looking_right,
        idle,
        lipsing,
        looking_around_happy,
        middle_idle1,
        middle_eyeblink,
        middle_idle2,
        idle_sad,
        looking_around_sad,
        idle_sad1,
        true_thing_animation_touch,
        happy_pick_reaction,
        clapping_animation,
        idle_after_clapping,
    };

    /// A cat falls silent on `voice` when it has clapped.
    Travellers(Node& layer, SoundChannel& voice);

    void walkIn();
    void walkOff();
    void enter(int step) override;

private:
    SoundChannel& voice_;
};

}  // namespace game::trip_packing
