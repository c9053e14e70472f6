#pragma once

#include "Classes/lunch/Seats.h"
#include "Classes/toolkit/ProgressBadge.h"
#include "Classes/toolkit/Toolkit.h"

namespace game::lunch {

/// Where a cat's bubbles float.
struct BubblePlace {
    Vec2 position;
    float rotation = 0;
    /// A bubble's picture has a clear margin on its right. Shown with it, the cloud hangs to the left of `position`.
    bool hangsLeft = false;
};

/// One cat: its two rigs, what it can wear, and the bubble with its request. Once it has arrived, exactly one of the
/// rigs is visible.
class Guest final : public ScenePart {
public:
    Guest(Node& layer, int number, const ProgressBadge& progress);

    int number() const { return number_; }
    const Seat& seat() const { return kSeats[number_ - 1]; }
    Posture posture() const;
    void setPosture(Posture posture);

    void walkIn();
    void enter();
    void seatedIdle();
    void standingIdle();
    /// Cuts short whatever the visible rig is playing.
    Skeleton* interrupt();

    /// Nothing is shown once the bar is full.
    void showRequest();
    void hideRequest() { hideBubble(cat_request); }
    void hideBubble(Request which) { bubble(which)->setVisible(false); }
    void hideBubbles();
    void moveBubbles(const BubblePlace& place);

    /// A standing cat's towel is hung on its chair.
    void wearTowel();
    void takeOffTowel();
    void wearCap();
    void takeOffCap();

    Skeleton* seated_rig;
    Skeleton* standing_rig;
    Request cat_request = Request::Food;
    /// From its jump until it is put back on its chair.
    bool cat_out_of_chair = false;
    /// It has to keep still while the sun cream is on it.
    bool cat_locked = false;

private:
    void addBubbles();
    Sprite* bubble(Request which) const { return request_popup[static_cast<int>(which) - 1]; }

    int number_;
    const ProgressBadge& progress_;
    std::array<Sprite*, kRequestCount> request_popup{};
    Sprite* chair_towel;
    Sprite* seated_towel;
    Sprite* seated_cap;
    Sprite* standing_cap;
};

}  // namespace game::lunch
