#pragma once

#include "Classes/pool_repair/ChairSaw.h"

namespace game::pool_repair {

/// The lifeguard chair: saw the broken leg off, fit a new one, set a nail and hit it three times.
class Chair_Repairing final : public RepairLayer {
public:
    Chair_Repairing();

    static std::shared_ptr<Chair_Repairing> create() { return std::make_shared<Chair_Repairing>(); }
    static ScenePtr scene() { return Scene::holding<Chair_Repairing>("Chair_Repairing"); }

    void Random_Appriciation() override;
    void Close_Popup() override;

private:
    enum class State { Idle, LegInHand, NailInHand, HammerWaiting, HammerInHand, HammerOnNail };

    void press(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

    void pickUp(Sprite* thing, State state, Vec2 target);
    /// Carries the thing in hand, and answers whether it has reached the joint.
    bool carry(Sprite* thing, Vec2 position);
    void putBack(Sprite* thing, Vec2 place, State state);

    void dropBrokenLeg();
    void Hide_UseSaw();
    void fitLeg();
    void Nail_ZoomInOut();
    void setNail();
    void Hammer_ZoomInOut();
    void aimHammer();
    void strike();
    void Hammer_TouchManage() { mayStrike_ = true; }

    Sprite* brokenLeg_;
    Sprite* fixedLeg_;
    /// What every drag aims at: the cut, and then the joint, where the leg, the nail and the hammer all go.
    Sprite* mark_;
    ChairSaw saw_;
    Sprite* newLeg_;
    Sprite* nail_;
    Sprite* hammer_;
    State state_ = State::Idle;
    int blows_ = 0;
    bool mayStrike_ = true;
};

}  // namespace game::pool_repair
