#pragma once

#include "Classes/pool_repair/RepairLayer.h"

namespace game::pool_repair {

inline constexpr int kScrewCount = 4;

/// A screw and the base that it goes into.
struct Screw {
    Sprite* base;
    Sprite* screw;
    bool isBackIn = false;

    /// Corners count clockwise from the top left.
    void moveBaseTo(int corner) const;
    void moveScrewTo(int corner) const;
};

using Screws = std::array<Screw, kScrewCount>;

/// Dragged to any corner of the speaker, it turns one screw for each tap on its handle, clockwise from there.
class Screwdriver : public RepairPart {
public:
    enum class Task { Unscrew, Tighten };

    /// It waits off stage. `onLastTurn` is called at the tap that turns the fourth screw.
    Screwdriver(RepairLayer& repair, Screws& screws, Task task, std::function<void()> onLastTurn);

    void enter();
    void press(Vec2 point);
    void move(Vec2 finger);
    void release();
    bool isAtScrews() const { return state_ == State::AtScrews; }
    void putAway() { tool_->setVisible(false); }

private:
    enum class State { OffStage, Waiting, InHand, AtScrews };

    void pickUp();
    void standAt(int corner);
    void turn();
    void spin(Sprite* screw) const;
    ActionPtr twirl() const;
    Vec2 placeAt(int corner) const;
    void hidden_manage();
    void RubIndication_Manage() { tapMark_->setVisible(true); }
    void Reset_Sound() { sound_.stop(); }

    Screws& screws_;
    bool tightens_;
    std::function<void()> onLastTurn_;
    Sprite* tool_;
    Sprite* tapMark_;
    Sprite* handleProbe_;
    Sprite* bladeProbe_;
    State state_ = State::OffStage;
    bool isTurning_ = false;
    int firstCorner_ = 0;
    int turns_ = 0;
    SoundChannel sound_;
};

}  // namespace game::pool_repair
