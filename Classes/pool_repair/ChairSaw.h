#pragma once

#include "Classes/pool_repair/RepairLayer.h"

namespace game::pool_repair {

/// The chair's first step: the saw is dragged to the broken leg, and worked to and fro until it is through.
class ChairSaw : public RepairPart {
public:
    ChairSaw(RepairLayer& repair, const Sprite* cutMark, std::function<void()> onCutThrough);

    /// True if the touch took the icon or the saw.
    bool take(Vec2 point);
    void move(Vec2 finger);
    void release();
    void putAway() { saw_->setVisible(false); }

private:
    enum class Grip { None, Icon, Saw };

    void dragIcon(Vec2 finger);
    void work(float fingerX);
    void Leg_Cut();
    void holdStill();
    void funUseSawON() { ScaleInOutEffect(saw_); }
    void Vocal_Reset() { soundBusy_ = false; }

    Sprite* icon_;
    Sprite* saw_;
    const Sprite* cutMark_;
    /// They ride along the blade, and must pass the mark in turn.
    std::array<Sprite*, 2> probes_;
    Sprite* sawingHand_;
    std::function<void()> onCutThrough_;
    Grip grip_ = Grip::None;
    int strokes_ = 0;
    SoundChannel sound_;
    bool soundBusy_ = false;
};

}  // namespace game::pool_repair
