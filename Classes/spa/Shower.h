#pragma once

#include <span>

#include "Classes/spa/Treatment.h"

namespace game::spa {

/// Rinses the body cream off: quickly where it is moved about, and slowly everywhere while it is held up.
class Shower : public Treatment {
public:
    Shower(SpaView& spa, std::span<Sprite* const> cream);

    void request() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded() override;

private:
    void displayShower();
    void cmpleteShower();
    bool isRinsed() const;
    void complete();
    void turnOff();

    std::span<Sprite* const> cream_;
    Particles* shower_particle;
    SoundChannel shower_sound_id;
    Vec2 touch_point;
};

}  // namespace game::spa
