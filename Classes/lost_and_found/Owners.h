#pragma once

#include "Classes/toolkit/Customers.h"

namespace game::lost_and_found {

/// The cats who come to ask for what they have lost, and their moods. The same cat may come again.
class Owners final : public Customers {
public:
    enum Step {
        straight_idle_animation,
        idle_happy,
        happy_looking_right,
        idle,
        lipsing,
        looking_around_happy,
        middle_idle1,
        idle_sad,
        looking_around_sad,
        true_thing_animation_touch,
        thanking_wink,
        true_thing_animation_move,
    };

    explicit Owners(Node& layer);

    void walkToDoor();
    /// The one waiting outside steps in; from now on all are in front of the shelves.
    void comeIn();
    void walkToDesk();
    void thankAndLeave();
    /// Until the chain's next step.
    void lookDisappointed() { cat()->loop("Sad"); }
    void enter(int step) override;

private:
    void walkNextTo(Vec2 place);
};

}  // namespace game::lost_and_found
