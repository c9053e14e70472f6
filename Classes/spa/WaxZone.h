#pragma once

#include "Classes/spa/Props.h"

namespace game::spa {

/// A quarter of the legs in the wax close-up: its hair, the wax over that, the strip over both, and their hints.
class WaxZone {
public:
    static constexpr int kCount = 4;

    WaxZone(Node& scene, Node& closeUp, int index);

    void appear();
    void reset();

    bool takesWaxFrom(const Node* probe) const { return !hasStrip() && probe->meets(popup_wax_leg); }
    /// One stroke of the spatula. The stroke after the wax is thick enough lays the strip.
    void spreadWax();
    bool hasStrip() const { return popup_white_leg->isVisible(); }
    const Sprite* strip() const { return popup_white_leg; }

    bool holds(Vec2 point) const { return popup_wax_strip->holds(point); }
    void follow(Vec2 finger);
    void goHome();
    void pullOff();
    /// Pulled off, and shrunk to nothing.
    bool isGone() const { return popup_white_leg->scale().x == 0; }

    void showRubMark() { showSpinning(rub_mark); }
    void hideRubMark();
    void startPointing();
    void showHand(bool visible) { rub_hand->setVisible(visible); }

private:
    void restack(int z);

    int index_;
    Sprite* popup_wax_leg;
    Sprite* popup_wax_strip;
    Sprite* popup_white_leg;
    Sprite* rub_mark;
    Sprite* rub_hand;
    bool pulledOff_ = false;
};

}  // namespace game::spa
