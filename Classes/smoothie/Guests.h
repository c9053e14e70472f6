#pragma once

#include "Classes/smoothie/Voice.h"
#include "Classes/toolkit/Customers.h"

namespace game::smoothie_bar {

/// The cats who come up to the bar, and their moods.
class Guests final : public Customers {
public:
    enum Step {
        straight_idle_animation,
        lipsing_animation,
        idle_looking_left,
        straight_idle_animation1,
        looking_around_happy,
        middle_idle1,
        middle_eyeblink,
        middle_idle2,
        idle_sad,
        looking_around_sad,
        idle_sad1,
        true_thing_animation_touch,
        clapping_animation,
        idle_after_clapping,
        drinking_animation,
        true_thing_animation_move,
        view_complete_idle,
        view_complete_eye_rotate,
        view_complete_idle1,
    };

    Guests(Node& layer, Voice& voice);

    void walkIn();
    void walkOff();
    /// The next cat to speak says what it has come for.
    void expectOrder() { order_line_pending = true; }
    bool areAllServed() const { return customers_served >= kCount; }
    void enter(int step) override;

private:
    void sayOrder();
    void takeLeave();

    Voice& voice_;
    bool order_line_pending = true;
    int customers_served = 0;
};

}  // namespace game::smoothie_bar
