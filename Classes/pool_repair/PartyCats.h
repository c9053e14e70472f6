#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::pool_repair {

/// The opening cut-scene's three cats: they play in the pool, and walk off sadly when it breaks.
class PartyCats : public ScenePart {
public:
    /// `onPartyOver` is called when the brown cat stops clapping, about eight seconds in.
    PartyCats(Node& hub, Node* poolSide, std::function<void()> onPartyOver);

private:
    void SndEnjoy();
    void StandChar3Anim();
    void jumpChar2();
    void jumpStableChar2();
    void Water_Anim();
    void StandChar2ClapAnim();
    void StandChar1ClapAnim();
    void StandChar2StraightHandAnim();
    void StandChar1StraightHandAnim();
    void CharSadLookAround1();
    void CharSadLookAround2();
    void CharSadLookAround3();

    void startJumpStep(const char* animation);

    Skeleton* brown_;
    Skeleton* white_;
    Skeleton* jumpingWhite_;
    Skeleton* blue_;
    std::function<void()> onPartyOver_;
};

}  // namespace game::pool_repair
