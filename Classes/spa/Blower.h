#pragma once

#include "Classes/spa/Treatment.h"

namespace game::spa {

/// The hair dryer is moved over six wet patches until each has faded.
class Blower : public Treatment {
public:
    explicit Blower(SpaView& spa);

    void request() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded() override;

private:
    struct Patch {
        Sprite* wet_patch;
        Sprite* dry_mark;
    };

    void blow();
    void complete();
    void switchOff();
    void showInHand(bool inHand);

    Sprite* turning_machine;
    Sprite* turning_light;
    std::array<Patch, 6> patches_;
    SoundChannel blower_sound_id;
};

}  // namespace game::spa
