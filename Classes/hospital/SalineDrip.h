#pragma once

#include "Classes/hospital/Treatment.h"

namespace game::hospital {

/// Three taps: one connects the line, and two press the bag.
class SalineDrip final : public Treatment {
public:
    explicit SalineDrip(Doctore_View& ward);

    void prepare() override { complain("THE SALINE WILL HELP ME .mp3", 4.5f); }
    void bringTools() override;
    void removeTools() override { stand_->run(moveTo(0.5f, {-800, 0})); }
    void touchBegan(Vec2 point) override;

private:
    enum Step { kArriving, kConnect, kFirstPress, kSecondPress, kFlowing };

    /// Moves on to the next step, and points at it.
    void IvaBegIndication();
    void connectLine();
    void pressBag();
    void awaitNextStep();

    Layer* stand_;
    Sprite* looseLine_;
    Sprite* bag_;
    Sprite* lineInArm_;
    int step_ = kArriving;
};

}  // namespace game::hospital
