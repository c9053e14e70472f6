/*
 * Declares a treatment that touches and timers move forward through a few flags and counters,
 * while its sprites are made once in the constructor and then shown, moved and hidden.
 */
#pragma once

#include "Classes/spa/Treatment.h"

namespace game::spa {

/// A tank is set down round the cat's sore feet, and little fish nibble the redness away.
class Pedicure : public Treatment {
public:
    explicit Pedicure(SpaView& spa);

    void request() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded() override;

private:
    using Shoal = std::array<Sprite*, 3>;

    void setUpAquarium();
    void slidePanel(Vec2 (*to)(Vec2));
    void pressDone();
    void tapAquarium();
    void chooseFish(int group);
    void animFish();
    void fishViewComplete();
    void stepOut();
    void MoveAquarium();
    void hideAllFish();

    // First the target for the carried tool, and later shown again once the legs are healed.
    Sprite* aquarium_marker;
    Sprite* aquarium_back;
    Sprite* aquarium_water;
    Sprite* aquarium_front;
    Sprite* fish_panel;
    Sprite* fish_done_button;
    std::array<Sprite*, 4> panel_fish;
    std::array<Shoal, 4> small_fish;
    std::array<Sprite*, 2> red_leg;
    bool fish_mode = false;
    // No method sets this or fish_ticks back to 0, so one object serves for one pedicure.
    int aquarium_taps = 0;
    int fish_ticks = 0;
    int fish_group = 0;
};

}  // namespace game::spa
