#pragma once

#include "Classes/spa/Treatment.h"
#include "Classes/spa/WaxZone.h"

namespace game::spa {

/// The wax stick is taken to the legs; in the close-up, four zones are waxed and their strips pulled onto a tray.
class LegWax : public Treatment {
public:
    explicit LegWax(SpaView& spa);

    void request() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded() override;
    void resetWax();

private:
    enum class Step { Closed, SpatulaOffered, Spreading, Pulling, Done };

    void dragStick(Vec2 finger);
    void showStickInHand(bool inHand);
    void open();
    void offerSpatula(Vec2 place);
    void takeSpatula();
    void rub(Vec2 finger);
    void takeStrip(Vec2 point);
    void pull(WaxZone& zone, Vec2 finger);
    void letStripsGo();
    void cmpleteWax();
    void endPulling();

    Sprite* wax_pot;
    Sprite* wax_stick;
    /// The spatula of the close-up.
    Sprite* wax_stick_2;
    Sprite* wax_probe;
    Sprite* strip_target;
    Sprite* popup_legs;
    std::array<Sprite*, WaxZone::kCount> wax_hair;
    std::vector<WaxZone> zones_;
    Step step_ = Step::Closed;
    WaxZone* held_strip = nullptr;
    /// From the first strip that is taken on, letting go brings the pointing hands back.
    bool strip_in_hand = false;
};

}  // namespace game::spa
