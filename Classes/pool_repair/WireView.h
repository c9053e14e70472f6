#pragma once

#include "Classes/pool_repair/RepairLayer.h"

namespace game::pool_repair {

/// The speaker's inside, close up. A wire is joined by one stroke over both of its sparking ends.
class WireView : public RepairPart {
public:
    /// `onAllJoined` is called as the view starts to close.
    WireView(RepairLayer& repair, std::function<void()> onAllJoined);

    void open_wireView();
    void move(Vec2 finger);
    void release();

private:
    struct End {
        Sprite* half;
        Sprite* zone;
        Particles* sparks;
        Vec2 sparkPlace;
        bool isTouched = false;
    };

    struct Wire {
        std::array<End, 2> ends;
        Sprite* whole;
        Particles* trail;
        Vec2 burstPlace;

        bool isJoined() const { return whole->isVisible(); }
    };

    void ShowSparkPartcl();
    void Wire_On();
    void touchAnEnd();
    void join(Wire& wire);
    void dropWire();
    void Reset_sfx() { crackleBusy_ = false; }
    void close_wireView();

    Node* view_;
    std::vector<Wire> wires_;
    Sprite* fingerProbe_;
    Sprite* hand_;
    std::function<void()> onAllJoined_;
    bool isOn_ = false;
    /// The wire that has one end touched in this stroke. The others wait for it.
    Wire* inHand_ = nullptr;
    bool crackleBusy_ = false;
};

}  // namespace game::pool_repair
